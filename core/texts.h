/*
 * Constant strings the game shows: its name, window caption, credit and about lines, and two lists
 * of choices, each a constexpr string_view over a literal that is never built at run time.
 */
#pragma once
// Texts of the layout that are longer than a table cell, or ours rather than the story's.

#include <string_view>

namespace kvartulin {

inline constexpr std::string_view kGameName = "Квартулин";

// Adjacent literals join into one line, keeping the run of spaces between the name and the notice.
inline constexpr std::string_view kWindowCaption =
    "Квартулин"
    "                                                                                                  "
    "© Чердак Софт, 2003";

inline constexpr std::string_view kCreditsLine = "Чердак Софт - cherdak.example - Kvart";

inline constexpr std::string_view kAddonsLine = " Аддоны, патчи и новые версии на cherdak.example";

inline constexpr std::string_view kAboutLines =
    "Квартулин.\n"
    "\n"
    "Программирование и графика:\n"
    "Кирилл Туманов (Kvart)\n"
    "\n"
    "© Чердак Софт, 2003\n"
    "cherdak.example";

// Three items split by newlines, with none after the last.
inline constexpr std::string_view kQualityItems =
    "Высокое (обеспечивает высокое качество)\n"
    "Среднее (оптимальное соотношение)\n"
    "Низкое (игра пойдёт без тормозов)";

inline constexpr std::string_view kSubtitleSpeedItems =
    "Очень быстро\n"
    "Нормально\n"
    "Очень медленно";

}  // namespace kvartulin

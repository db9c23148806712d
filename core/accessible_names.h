#pragma once
// What a screen reader calls each control. Most controls are called by their caption, and
// pictures by their hint; the rows below are those a player knows by something else: the
// words of the title picture, screens whose caption nobody sees, an edit box by the label
// beside it (and, where two labels read alike, by the button it serves) or by its place in
// its box. A location panel is called by its place's name.

#include <array>
#include <string_view>

#include "core/layout.h"
#include "core/locations.h"

namespace kvartulin {

struct AccessibleNameRow {
  Id control;
  std::string_view name;
};

// clang-format off
inline constexpr std::array kAccessibleNames{
    //                control      name
    AccessibleNameRow{Id::Form1,   kGameName},
    AccessibleNameRow{Id::Panel7,  "Ввести пароль"},
    AccessibleNameRow{Id::Edit4,   "Пароль"},
    AccessibleNameRow{Id::Memo1,   Spec(Id::GroupBox2).text},
    AccessibleNameRow{Id::Edit1,   "Предмет № (совместить)"},
    AccessibleNameRow{Id::Edit2,   "с предмметом № (совместить)"},
    AccessibleNameRow{Id::Edit3,   "Предмет № (применить к персоне)"},
    AccessibleNameRow{Id::Panel8,  "Поздравляем"},
    AccessibleNameRow{Id::Panel9,  kGameName},
    AccessibleNameRow{Id::Image29, kGameName},
    AccessibleNameRow{Id::Image30, "Играть"},
    AccessibleNameRow{Id::Image31, "Играть"},
    AccessibleNameRow{Id::Image32, "Настройки"},
    AccessibleNameRow{Id::Image33, "О программе"},
    AccessibleNameRow{Id::Image34, "Выход"},
    AccessibleNameRow{Id::Image35, "Настройки"},
    AccessibleNameRow{Id::Image36, "О программе"},
    AccessibleNameRow{Id::Image37, "Выход"},
    AccessibleNameRow{Id::Panel10, "Настройки"},
    AccessibleNameRow{Id::Panel12, Spec(Id::GroupBox11).text},
    AccessibleNameRow{Id::Edit5,   "Введите пароль доступа: первый код"},
    AccessibleNameRow{Id::Edit6,   "Введите пароль доступа: второй код"},
    AccessibleNameRow{Id::Edit7,   "Введите пароль доступа: третий код"},
    AccessibleNameRow{Id::Panel13, "О программе"},
    AccessibleNameRow{Id::Image39, "Портрет автора"},
    AccessibleNameRow{Id::Memo3,   "О программе"},
};
// clang-format on

constexpr std::string_view AccessibleName(Id id) {
  for (const AccessibleNameRow& row : kAccessibleNames)
    if (row.control == id) return row.name;
  for (const LocationSpec& l : kLocations)
    if (l.panel == id) return Spec(l.button).text;
  return Spec(id).text;
}

}  // namespace kvartulin

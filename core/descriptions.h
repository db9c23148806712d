#pragma once
// What a sighted player sees in the pictures, in words for one who cannot: each place's
// backdrop with the people drawn into it and the things that may matter, and what each
// person drawn apart is doing. The people and items drawn apart come and go, so a place's
// words never name them; they are told from the pictures shown.

#include <array>
#include <string_view>

#include "core/locations.h"
#include "core/roles.h"

namespace kvartulin {

struct SceneRow {
  Location location;
  std::string_view description;
};

// clang-format off
inline constexpr std::array kScenes{
    //       location                 what the backdrop shows
    SceneRow{Location::Informatics,   "Класс с решётками на окнах. На стене часы и доска со схемой алгоритма, у стены шкаф. "
                                      "Посередине стол учительницы с компьютером и принтером, справа на столике зелёный "
                                      "телефон, впереди парта со стаканом карандашей и книгой."},
    SceneRow{Location::SchoolExit,    "Вестибюль. Посередине входная дверь с зелёной табличкой выхода, слева дверь поменьше "
                                      "и доска объявлений, под ней столик с зелёным телефоном и раскрытым журналом. Справа "
                                      "скамейка и плакат «WANTED» с портретом, в углу цветок в горшке."},
    SceneRow{Location::SecretaryRoom, "За большим столом сидит секретарь: кудрявая женщина в очках и красной кофте, руки "
                                      "скрещены. На столе компьютер, зелёный телефон, бумаги и факс. Слева дверь с "
                                      "табличкой «ADMIN», справа окно с кактусом и шкаф с ящиками."},
    SceneRow{Location::Staircase,     "Площадка первого этажа. Слева лестница наверх с зелёными перилами, у стены швабра и "
                                      "ведро, под окном батарея. Справа приоткрытая деревянная дверь."},
    SceneRow{Location::Toilet,        "Грязный туалет. Посередине курит Тумо: парень в свитере, с сигаретой в одной руке и "
                                      "бутылкой в другой. Стены исписаны: «Гарсу — ламер!», «Цой жив». На полу бутылки, "
                                      "окурки и лужи, в углу унитаз, на стене знак «Не курить»."},
    SceneRow{Location::Wardrobe,      "На скамейке сидит гардеробщик Гарсу: светловолосый парень в сером, руки скрещены. "
                                      "За ним на крючках пальто и куртки, над ними табличка «Гардероб». Под скамейкой синяя "
                                      "сумка и сапоги."},
};

struct FigureRow {
  Id picture;
  std::string_view doing;
};

inline constexpr std::array kFigures{
    //        picture                what the person is doing
    FigureRow{TeacherFacingTheRoom, "стоит у своего стола лицом к классу"},
    FigureRow{TeacherOnThePhone,    "отвернулась и говорит по телефону"},
    FigureRow{GuardUpstairs,        "стоит в классе с дубинкой"},
    FigureRow{GuardAtTheDoor,       "стоит у двери с дубинкой"},
    FigureRow{Cleaner,              "стоит посреди площадки в фартуке"},
};
// clang-format on

constexpr std::string_view SceneDescription(Location location) {
  for (const SceneRow& row : kScenes)
    if (row.location == location) return row.description;
  return {};
}

// What a person drawn apart is doing; empty for every other picture.
constexpr std::string_view FigureDoing(Id picture) {
  for (const FigureRow& row : kFigures)
    if (row.picture == picture) return row.doing;
  return {};
}

// What a picture shows beyond its hint: a place's backdrop its scene, a person what they are
// doing; empty for the rest.
constexpr std::string_view PictureDescription(Id picture) {
  const ControlSpec& c = Spec(picture);
  for (const LocationSpec& l : kLocations)
    if (c.container == l.panel && c.kind == Kind::Picture && !c.style.transparent) return SceneDescription(l.location);
  return FigureDoing(picture);
}

}  // namespace kvartulin

#pragma once
// The window's fixed layout as data: every control with its kind, container, place, size,
// visibility at start, text and style. Built once into the window; never changed after.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/control_id.h"
#include "core/inventory.h"
#include "core/layout_table.h"
#include "core/texts.h"

namespace kvartulin {

// clang-format off
enum class Kind : std::uint8_t {
  Window, Panel, GroupBox, Button, Label, Edit, Memo, RadioGroup, Picture, SoundChannel,
  MenuBar, MenuItem,
};

// Colours are named for what they are in the classic three-dimensional desktop look.
enum class Colour : std::uint8_t {
  Inherit,  // the container's colour
  MoneyGreen, SkyBlue, Black, ButtonFace, DarkShadow3D, InfoBackground,
  GradientActiveCaption, GradientInactiveCaption,
};
// clang-format on

enum class Font : std::uint8_t {
  Default,       // "MS Sans Serif", 11 px, window-text colour
  Arial60,       // "Arial", 60 px
  CourierNew27,  // "Courier New", 27 px, bold italic, maroon
  SansSerif60,   // "MS Sans Serif", 60 px
  Version,       // "MS Sans Serif", 11 px, in the three-dimensional light colour
};

enum class Cursor : std::uint8_t { Arrow, Hand, Cross };

// The 29 distinct pictures; five of them are shown by two controls.
// clang-format off
enum class Pic : std::uint8_t {
  None,
  Classroom, EntranceHall, SecretaryOffice, Staircase, Toilet, Cloakroom,
  Title, TitlePlay, TitleOptions, TitleAbout, TitleExit, AuthorPortrait,
  Teacher, TeacherOnPhone, Guard, Cleaner,
  BlankPaper, PhoneNumberScrap, MobilePhone, CloakroomKey, Rag, CigarettePack,
  LighterClosed, LighterOpen, LitCigarette, Diskette, PasswordNote, Toner, Certificate,
};
// clang-format on
inline constexpr std::size_t kPictureCount = static_cast<std::size_t>(Pic::Certificate);

struct Rect {
  int left, top, width, height;
};

struct Style {
  Colour colour = Colour::Inherit;
  Font font = Font::Default;
  Cursor cursor = Cursor::Arrow;
  bool centred = false;     // labels: text centred in the label
  bool seeThrough = false;  // labels: no background of their own
  Pic picture = Pic::None;
  bool transparent = false;  // pictures: key colour left out
  bool autoSize = false;     // pictures take their picture's size, labels their text's width
  int tab = -1;              // keyboard focus order within the container
  bool readOnly = false;
  bool flat = false;            // edit boxes: flat border
  std::string_view items = {};  // radio groups: items, one a line
};

enum class Start : bool { Hidden = false, Shown = true };
using enum Start;

struct ControlSpec {
  Id id;
  std::string_view name;
  Kind kind;
  Id container;
  Rect rect;
  Start start;
  std::string_view text;
  Style style;
};

// A top of `InSlot`: the picture lies in its item's inventory slot (core/inventory.h).
inline constexpr int InSlot = std::numeric_limits<int>::min();

constexpr Rect Placed(Id id, Rect rect) {
  if (rect.top != InSlot) return rect;
  if (SlotOf(id) == 0) throw "InSlot for a picture that is no inventory item";
  rect.top = SlotTop(SlotOf(id));
  return rect;
}

// clang-format off
#define KVARTULIN_ROW(name, kind, container, left, top, width, height, start, text, ...) \
  ControlSpec{Id::name, #name, Kind::kind, Id::container, Placed(Id::name, {left, top, width, height}), start, text, \
              Style{__VA_ARGS__}},
// clang-format on
inline constexpr std::array kLayout{KVARTULIN_LAYOUT(KVARTULIN_ROW)};
#undef KVARTULIN_ROW

inline constexpr std::size_t kControlCount = kLayout.size();

constexpr const ControlSpec& Spec(Id id) { return kLayout[static_cast<std::size_t>(id)]; }

// Looks a control up by its name; kControlCount when there is none.
constexpr std::size_t IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < kControlCount; ++i)
    if (kLayout[i].name == name) return i;
  return kControlCount;
}

// Every item's picture lies in its slot, and nothing else does.
static_assert(std::ranges::all_of(kLayout, [](const ControlSpec& c) {
  const bool item = SlotOf(c.id) != 0;
  return item == (c.container == Id::GroupBox3 && c.kind == Kind::Picture) &&
         (!item || c.rect.top == SlotTop(SlotOf(c.id)));
}));

constexpr bool IsGraphic(Kind kind) { return kind == Kind::Label || kind == Kind::Picture; }

}  // namespace kvartulin

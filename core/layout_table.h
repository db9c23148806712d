#pragma once
// Every control of the window, one row each, in layout order: a container's children follow
// it, earlier siblings first. Layout order is creation order, and so the order in which
// windowed siblings stack and graphic siblings are drawn (a later one over an earlier one).
// Positions are relative to the container. The last column is the control's style, written
// as designated initialisers of `Style` in its field order.
//
// An inventory picture's top is `InSlot`: its item's slot decides it (core/inventory.h).
//
// Texts are captions, hints (pictures) or the sound file a channel opens.

// clang-format off
#define KVARTULIN_LAYOUT(X) \
/* name          kind          container   left  top  width height start   text */ \
X(Form1,        Window,       Form1,         0,    0,  642,  646, Shown,  kWindowCaption, .colour = Colour::MoneyGreen) \
X(Label4,       Label,        Form1,        80,  160,  553,   73, Shown,  "Выберите локацию", .font = Font::Arial60, .cursor = Cursor::Cross, .centred = true) \
X(Label5,       Label,        Form1,       232,  312,  250,   13, Shown,  kCreditsLine, .autoSize = true) \
X(Panel1,       Panel,        Form1,        80,    0,  561,  481, Hidden, "Гружу локацию...", .colour = Colour::ButtonFace) \
X(Image1,       Picture,      Panel1,        8,    8,  545,  409, Shown,  "Кабинет информатики.", .picture = Pic::Classroom) \
X(Image2,       Picture,      Panel1,      208,   80,  121,  241, Shown,  "Мирель Дюсо", .picture = Pic::Teacher, .transparent = true) \
X(Image10,      Picture,      Panel1,      352,  152,   89,  257, Hidden, "Злобный охранник", .picture = Pic::Guard, .transparent = true) \
X(Image11,      Picture,      Panel1,       88,  320,   57,   57, Shown,  "Лист чистой бумаги", .picture = Pic::BlankPaper, .transparent = true) \
X(Image16,      Picture,      Panel1,      336,   96,  105,  241, Shown,  "Мирель Дюсо", .picture = Pic::TeacherOnPhone, .transparent = true) \
X(Image26,      Picture,      Panel1,      120,  120,   57,   49, Hidden, "Тонер", .picture = Pic::Toner, .transparent = true) \
X(GroupBox5,    GroupBox,     Panel1,        8,  424,  545,   49, Shown,  "Возможные действия в данной локации") \
X(Button9,      Button,       GroupBox5,     8,   16,  361,   25, Shown,  "Спросить у Мирель Дюсо разрешения посидеть на компьютере") \
X(Button18,     Button,       GroupBox5,     8,   16,  185,   25, Hidden, "Спросить про бланк для справки.") \
X(Button23,     Button,       GroupBox5,     8,   16,  105,   25, Hidden, "Ввести пароль...") \
X(Panel7,       Panel,        Panel1,      168,  184,  225,  129, Hidden, "Panel7", .colour = Colour::ButtonFace) \
X(Edit4,        Edit,         Panel7,       16,   16,  193,   21, Shown,  "") \
X(Button24,     Button,       Panel7,       64,   56,   97,   25, Shown,  "OK") \
X(GroupBox1,    GroupBox,     Form1,         0,  488,  145,  159, Shown,  "Доступные локации", .colour = Colour::SkyBlue) \
X(Button1,      Button,       GroupBox1,     8,   16,  129,   17, Shown,  "Кабинет информатики", .cursor = Cursor::Hand, .tab = 0) \
X(Button2,      Button,       GroupBox1,     8,   40,  129,   17, Shown,  "Выход из школы", .cursor = Cursor::Hand, .tab = 2) \
X(Button3,      Button,       GroupBox1,     8,   64,  129,   17, Shown,  "Секретарь", .cursor = Cursor::Hand, .tab = 1) \
X(Button4,      Button,       GroupBox1,     8,   88,  129,   17, Shown,  "Лестница", .cursor = Cursor::Hand, .tab = 3) \
X(Button5,      Button,       GroupBox1,     8,  112,  129,   17, Shown,  "Туалет на 1-м этаже", .cursor = Cursor::Hand, .tab = 4) \
X(Button6,      Button,       GroupBox1,     8,  136,  129,   17, Shown,  "Гардероб", .cursor = Cursor::Hand, .tab = 5) \
X(GroupBox2,    GroupBox,     Form1,       152,  488,  225,  157, Shown,  "Текушие диалоги / Информация") \
X(Memo1,        Memo,         GroupBox2,     8,   16,  209,  137, Shown,  "", .colour = Colour::InfoBackground, .readOnly = true) \
X(GroupBox3,    GroupBox,     Form1,         0,    0,   73,  481, Shown,  "Инвентарь") \
X(Image12,      Picture,      GroupBox3,     8, InSlot,   57,   57, Hidden, "Лист чистой бумаги", .picture = Pic::BlankPaper, .transparent = true) \
X(Image14,      Picture,      GroupBox3,     8, InSlot,   57,   57, Hidden, "Листочек с телефоном школы", .picture = Pic::PhoneNumberScrap, .transparent = true) \
X(Image15,      Picture,      GroupBox3,     8, InSlot,   57,   57, Shown,  "Ваш мобильник", .picture = Pic::MobilePhone, .transparent = true) \
X(Image18,      Picture,      GroupBox3,     8, InSlot,   57,   57, Hidden, "Ключ от гардероба", .picture = Pic::CloakroomKey, .transparent = true) \
X(Image19,      Picture,      GroupBox3,     8, InSlot,   57,   57, Hidden, "Странная грязная тряпочка", .picture = Pic::Rag, .transparent = true) \
X(Image20,      Picture,      GroupBox3,     8, InSlot,   57,   57, Hidden, "Пачка парламента", .picture = Pic::CigarettePack, .transparent = true) \
X(Image22,      Picture,      GroupBox3,     8, InSlot,   57,   57, Hidden, "Зажигалка", .picture = Pic::LighterOpen, .transparent = true) \
X(Image23,      Picture,      GroupBox3,     8, InSlot,   57,   57, Hidden, "Раскуренная сигарета", .picture = Pic::LitCigarette, .transparent = true) \
X(Image25,      Picture,      GroupBox3,     8, InSlot,   57,   57, Hidden, "Записка с паролем", .picture = Pic::PasswordNote, .transparent = true) \
X(Image24,      Picture,      GroupBox3,     8, InSlot,   57,   57, Hidden, "Дискетка с формой для справки", .picture = Pic::Diskette, .transparent = true) \
X(Image27,      Picture,      GroupBox3,     8, InSlot,   57,   57, Hidden, "Тонер", .picture = Pic::Toner, .transparent = true) \
X(Image28,      Picture,      GroupBox3,     8, InSlot,   57,   57, Hidden, "Справка", .picture = Pic::Certificate, .transparent = true) \
X(Label9,       Label,        GroupBox3,     8,   56,    6,   13, Shown,  "1", .autoSize = true) \
X(Label10,      Label,        GroupBox3,     8,  112,    6,   13, Shown,  "2", .autoSize = true) \
X(Label11,      Label,        GroupBox3,     8,  168,    6,   13, Shown,  "3", .autoSize = true) \
X(Label12,      Label,        GroupBox3,     8,  224,    6,   13, Shown,  "4", .autoSize = true) \
X(Label13,      Label,        GroupBox3,     8,  280,    6,   13, Shown,  "5", .autoSize = true) \
X(Label14,      Label,        GroupBox3,     8,  336,    6,   13, Shown,  "6", .autoSize = true) \
X(Label15,      Label,        GroupBox3,     8,  392,    6,   13, Shown,  "7", .autoSize = true) \
X(Label16,      Label,        GroupBox3,     8,  448,    6,   13, Shown,  "8", .autoSize = true) \
X(GroupBox4,    GroupBox,     Form1,       392,  488,  249,  153, Shown,  "Действия") \
X(Label1,       Label,        GroupBox4,     8,   24,   59,   13, Shown,  "Предмет №", .autoSize = true) \
X(Edit1,        Edit,         GroupBox4,    72,   16,   25,   21, Shown,  "", .colour = Colour::GradientActiveCaption, .tab = 1) \
X(Label2,       Label,        GroupBox4,   120,   24,   88,   13, Shown,  "с предмметом №", .autoSize = true) \
X(Edit2,        Edit,         GroupBox4,   216,   16,   25,   21, Shown,  "", .colour = Colour::GradientActiveCaption, .tab = 2) \
X(Button7,      Button,       GroupBox4,     8,   48,  233,   25, Shown,  "Совместить", .tab = 0) \
X(Label3,       Label,        GroupBox4,    72,   96,   59,   13, Shown,  "Предмет №", .autoSize = true) \
X(Edit3,        Edit,         GroupBox4,   136,   88,   25,   21, Shown,  "", .colour = Colour::GradientActiveCaption, .tab = 3) \
X(Button8,      Button,       GroupBox4,     8,  120,  233,   25, Shown,  "Применить к персоне в данной локации ", .tab = 4) \
X(Panel2,       Panel,        Form1,        80,    0,  561,  481, Hidden, "Гружу локацию...", .colour = Colour::ButtonFace) \
X(Image3,       Picture,      Panel2,        8,    8,  553,  417, Shown,  "Выход из школы", .picture = Pic::EntranceHall) \
X(Image4,       Picture,      Panel2,      280,  112,   89,  257, Shown,  "Злобный охранник", .picture = Pic::Guard, .transparent = true) \
X(Image21,      Picture,      Panel2,      176,  200,   49,   65, Shown,  "Зажигалкка", .picture = Pic::LighterClosed, .transparent = true) \
X(GroupBox6,    GroupBox,     Panel2,        8,  424,  545,   49, Shown,  "Возможные действия в данной локации:") \
X(Button10,     Button,       GroupBox6,     8,   16,  489,   25, Hidden, "Сказать, что у Мирель Дюсо загорелись все компы, а из-за очков она ничего не слышит.") \
X(Button11,     Button,       GroupBox6,     8,   16,  121,   25, Hidden, "Ломануться в дверь!") \
X(Button12,     Button,       GroupBox6,     8,   16,  153,   25, Shown,  "Попроситься выйти наружу") \
X(Button27,     Button,       GroupBox6,     8,   16,   97,   25, Hidden, "Выйти из школы") \
X(Panel8,       Panel,        Panel2,      144,  144,  281,  201, Hidden, "", .colour = Colour::ButtonFace) \
X(Label6,       Label,        Panel8,       16,   24,  256,   31, Shown,  "CONGRATULATIONS!", .font = Font::CourierNew27, .autoSize = true) \
X(Label7,       Label,        Panel8,       24,   64,  173,   13, Shown,  "                    Вы прошли всю игру!!!", .autoSize = true) \
X(Label8,       Label,        Panel8,        0,   88,  281,   13, Shown,  kAddonsLine, .autoSize = true) \
X(Button28,     Button,       Panel8,       48,  120,  193,   65, Shown,  "Выход", .font = Font::SansSerif60) \
X(Panel3,       Panel,        Form1,        80,    0,  561,  481, Hidden, "Гружу локацию...", .colour = Colour::ButtonFace) \
X(Image8,       Picture,      Panel3,        8,    8,  545,  417, Shown,  "Секретарь", .picture = Pic::SecretaryOffice) \
X(Image13,      Picture,      Panel3,       24,  384,   57,   57, Shown,  "Листочек с телефоном школы", .picture = Pic::PhoneNumberScrap, .transparent = true) \
X(GroupBox7,    GroupBox,     Panel3,        8,  424,  545,   49, Shown,  "Возможные действия в данной локации:") \
X(Button13,     Button,       GroupBox7,     8,   16,  121,   25, Shown,  "Попросить записку") \
X(Button22,     Button,       GroupBox7,     8,   16,  153,   25, Hidden, "Ещё раз попросить записку") \
X(Panel4,       Panel,        Form1,        80,    0,  561,  481, Hidden, "Гружу локацию...", .colour = Colour::ButtonFace) \
X(Image7,       Picture,      Panel4,        8,    8,  545,  417, Shown,  "Лестница на 1-м этаже", .picture = Pic::Staircase) \
X(Image9,       Picture,      Panel4,      280,  112,  121,  305, Shown,  "Уборщица", .picture = Pic::Cleaner, .transparent = true) \
X(GroupBox8,    GroupBox,     Panel4,        8,  424,  545,   49, Shown,  "Возможные действия в данной локации:") \
X(Button14,     Button,       GroupBox8,     8,   16,  257,   25, Shown,  "Попросить уборщицу вымыть лестницу почище") \
X(Button19,     Button,       GroupBox8,     8,   16,  169,   25, Hidden, "Сказать, что гардероб открыт") \
X(Button20,     Button,       GroupBox8,     8,   16,  121,   25, Hidden, "Поискать за дверью") \
X(Panel5,       Panel,        Form1,        80,    0,  561,  481, Hidden, "Гружу локацию...", .colour = Colour::ButtonFace) \
X(Image6,       Picture,      Panel5,        8,    8,  545,  417, Shown,  "Туалет на 1-м этаже", .picture = Pic::Toilet) \
X(GroupBox9,    GroupBox,     Panel5,        8,  424,  545,   49, Shown,  "Возможные действия в данной локации:") \
X(Button15,     Button,       GroupBox9,     8,   16,  193,   25, Shown,  "Спросить Тумо про самочуствие") \
X(Button26,     Button,       GroupBox9,     8,   16,  137,   25, Hidden, "Попросить сигеретку...") \
X(Panel6,       Panel,        Form1,        80,    0,  561,  481, Hidden, "Гружу локацию...", .colour = Colour::ButtonFace) \
X(Image5,       Picture,      Panel6,        8,    8,  545,  417, Shown,  "Гардероб", .picture = Pic::Cloakroom) \
X(Image17,      Picture,      Panel6,      488,  320,   57,   57, Shown,  "Ключ от гардероба", .picture = Pic::CloakroomKey, .transparent = true, .autoSize = true) \
X(GroupBox10,   GroupBox,     Panel6,        8,  424,  545,   49, Shown,  "Возможные действия в данной локации:") \
X(Button16,     Button,       GroupBox10,    8,   16,  161,   25, Shown,  "Сказать Гарсу, что он ламер.") \
X(Button17,     Button,       GroupBox10,    8,   16,  257,   25, Hidden, "Задать вопрос о том, как выбраться из школы. ") \
X(Button25,     Button,       GroupBox10,    8,   16,  273,   25, Hidden, "Спросить про пароль на админовском компьютере") \
X(MediaPlayer5, SoundChannel, Panel6,        0,    0,    0,    0, Hidden, "data/sounds/fon/infor.wav") \
X(MediaPlayer6, SoundChannel, Panel6,        0,    0,    0,    0, Hidden, "data/sounds/fon/vihod.wav") \
X(MediaPlayer7, SoundChannel, Panel6,        0,    0,    0,    0, Hidden, "data/sounds/fon/sec.wav") \
X(MediaPlayer8, SoundChannel, Panel6,        0,    0,    0,    0, Hidden, "data/sounds/fon/lestnica.wav") \
X(MediaPlayer9, SoundChannel, Panel6,        0,    0,    0,    0, Hidden, "data/sounds/fon/tualet.wav") \
X(MediaPlayer10, SoundChannel, Panel6,       0,    0,    0,    0, Hidden, "data/sounds/fon/gard.wav") \
X(MediaPlayer11, SoundChannel, Panel6,       0,    0,    0,    0, Hidden, "data/sounds/effects/about.WAV") \
X(Panel9,       Panel,        Form1,         0,    0,  649,  649, Shown,  "Panel9", .colour = Colour::Black) \
X(Image29,      Picture,      Panel9,        8,  -24,  641,  681, Shown,  "", .picture = Pic::Title) \
X(Label17,      Label,        Panel9,       16,  632,   33,   13, Shown,  "v 1.0.2", .font = Font::Version, .seeThrough = true, .autoSize = true) \
X(Image30,      Picture,      Panel9,      216,   88,  243,   93, Hidden, "", .picture = Pic::TitlePlay, .autoSize = true) \
X(Image31,      Picture,      Panel9,      224,   88,  225,   89, Shown,  "") \
X(Image32,      Picture,      Panel9,      144,  200,  403,   91, Hidden, "", .picture = Pic::TitleOptions, .autoSize = true) \
X(Image33,      Picture,      Panel9,      184,  312,  315,   78, Hidden, "", .picture = Pic::TitleAbout, .autoSize = true) \
X(Image34,      Picture,      Panel9,      216,  424,  218,   75, Hidden, "", .picture = Pic::TitleExit, .autoSize = true) \
X(Image35,      Picture,      Panel9,      160,  208,  369,   73, Shown,  "") \
X(Image36,      Picture,      Panel9,      192,  320,  297,   65, Shown,  "") \
X(Image37,      Picture,      Panel9,      232,  432,  193,   65, Shown,  "") \
X(Panel10,      Panel,        Panel9,      192,  208,  321,  193, Hidden, "Panel10", .colour = Colour::ButtonFace) \
X(RadioGroup1,  RadioGroup,   Panel10,       8,    8,  265,   89, Shown,  "Качество графики", .items = kQualityItems) \
X(RadioGroup2,  RadioGroup,   Panel10,       8,   96,  265,   89, Shown,  "Скорость субтитров", .items = kSubtitleSpeedItems) \
X(Button29,     Button,       Panel10,     280,    8,   33,  177, Shown,  "OK") \
X(Panel12,      Panel,        Panel9,        0,    0,  649,  649, Shown,  "", .colour = Colour::DarkShadow3D) \
X(GroupBox11,   GroupBox,     Panel12,     248,  232,  145,  113, Shown,  "Введите пароль доступа", .colour = Colour::GradientInactiveCaption) \
X(Edit5,        Edit,         GroupBox11,   16,   24,   33,   19, Shown,  "", .flat = true) \
X(Edit6,        Edit,         GroupBox11,   56,   24,   33,   19, Shown,  "", .flat = true) \
X(Edit7,        Edit,         GroupBox11,   96,   24,   33,   19, Shown,  "", .flat = true) \
X(Button31,     Button,       GroupBox11,   16,   48,  113,   25, Shown,  "Проверить") \
X(Button33,     Button,       GroupBox11,   16,   80,  113,   25, Hidden, "Вход") \
X(MediaPlayer1, SoundChannel, Panel12,       0,    0,    0,    0, Hidden, "data/sounds/vhod/enter.wav") \
X(MediaPlayer2, SoundChannel, Panel12,       0,    0,    0,    0, Hidden, "data/sounds/vhod/alarm.wav") \
X(MediaPlayer3, SoundChannel, Panel12,       0,    0,    0,    0, Hidden, "data/sounds/effects/key.WAV") \
X(MediaPlayer4, SoundChannel, Panel9,        0,    0,    0,    0, Hidden, "data/music/OPENING.MID") \
X(Panel13,      Panel,        Form1,       168,  208,  305,  169, Hidden, "Panel11", .colour = Colour::ButtonFace) \
X(Image39,      Picture,      Panel13,     184,    8,  113,  153, Shown,  "", .picture = Pic::AuthorPortrait, .transparent = true) \
X(Memo3,        Memo,         Panel13,       8,    8,  169,  105, Shown,  kAboutLines, .colour = Colour::MoneyGreen) \
X(Button34,     Button,       Panel13,       8,  120,  169,   41, Shown,  "OK") \
X(MainMenu1,    MenuBar,      Form1,         0,    0,    0,    0, Shown,  "") \
X(N1,           MenuItem,     MainMenu1,     0,    0,    0,    0, Shown,  "Файл") \
X(N2,           MenuItem,     N1,            0,    0,    0,    0, Shown,  "Меню") \
X(N3,           MenuItem,     N1,            0,    0,    0,    0, Shown,  "Выход") \
X(N5,           MenuItem,     MainMenu1,     0,    0,    0,    0, Shown,  "О программе")
// clang-format on

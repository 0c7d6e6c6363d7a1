#pragma once

// A key as the keyboard gives it: a character 0-255 of code page 437, or an extended key
// (a zero code followed by the PC scan code), kept here as kExtended plus the scan code.
using Key = int;

inline constexpr Key kExtended = 0x100;
inline constexpr Key ExtendedKey(int scanCode) { return kExtended | scanCode; }
inline constexpr bool IsExtended(Key key) { return (key & kExtended) != 0; }
inline constexpr int ScanCode(Key key) { return key & 0xFF; }

namespace Keys {
inline constexpr Key Enter = 13;
inline constexpr Key Backspace = 8;
inline constexpr Key Escape = 27;
inline constexpr Key Up = ExtendedKey(72);
inline constexpr Key Down = ExtendedKey(80);
inline constexpr Key Left = ExtendedKey(75);
inline constexpr Key Right = ExtendedKey(77);
inline constexpr Key Home = ExtendedKey(71);
inline constexpr Key End = ExtendedKey(79);
inline constexpr Key PageUp = ExtendedKey(73);
inline constexpr Key PageDown = ExtendedKey(81);
inline constexpr Key Insert = ExtendedKey(82);
inline constexpr Key Delete = ExtendedKey(83);
inline constexpr Key F1 = ExtendedKey(59);  // F1-F10 are scan codes 59-68
}  // namespace Keys

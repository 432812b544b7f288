/*
 * Converts colours between byte channels, hexadecimal text and the engine's float channels, and
 * offers a table of named constants. Byte channels pass through one constexpr helper, which
 * divides by 255; the RGBToColor overloads and the table share it, and HexToColor ends in the
 * four-argument overload, so a colour given as bytes, as text or by name yields the same floats.
 * ColorToHex goes the other way. Nothing here holds mutable state, and the constants are fixed at
 * compile time, so other static initialisers may use them without depending on initialisation
 * order.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Color.h"

namespace game {

namespace color_detail {
constexpr engine::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}
}  // namespace color_detail

// Colour conversions and the web's 140 named colours (opaque, channels 0..1).
class ColorExtension {
 public:
  // Opaque form, for channels in 0..255. It gives the same value as the named constants do for the
  // same numbers, so RGBToColor(255, 99, 71) matches Tomato.
  static constexpr engine::Color RGBToColor(int r, int g, int b) { return color_detail::Rgb(r, g, b); }
  // The scales are mixed: r, g and b are bytes in 0..255, while a is already a fraction, with 1
  // for opaque. A byte opacity must be divided by 255 first, as HexToColor does; 128 then arrives
  // as about 0.502. The opaque colour is built first and its alpha replaced afterwards.
  static constexpr engine::Color RGBToColor(int r, int g, int b, float a) {
    return color_detail::Rgb(r, g, b).WithAlpha(a);
  }
  // Works on a constant reference, so a named constant can be passed and stays as it is; the
  // changed colour is the return value. The alpha is a fraction, as in the four-argument
  // RGBToColor.
  static constexpr engine::Color WithAlpha(const engine::Color& colour, float a) { return colour.WithAlpha(a); }

  // Parses an HTML colour: "#" and 3, 4, 6 or 8 hexadecimal digits (RGB, RGBA, RRGGBB,
  // RRGGBBAA; no opacity digits means opaque). A "#" is put in front when the text has
  // none. A text that does not parse gives (0, 0, 0, 0).
  static engine::Color HexToColor(std::string_view hex);
  // Eight upper-case hexadecimal digits RRGGBBAA, each channel times 255, rounded to the
  // nearest integer (halves to even) and held within 0..255. Opaque red is "FF0000FF".
  static std::string ColorToHex(const engine::Color& colour);

  // The named colours, in alphabetical order.
  static constexpr engine::Color AliceBlue = color_detail::Rgb(240, 248, 255);
  // As an example of the stored values, 250, 235 and 215 become about 0.980, 0.922 and 0.843.
  // ColorToHex multiplies by 255 and rounds, which brings back the same bytes and gives
  // "FAEBD7FF".
  static constexpr engine::Color AntiqueWhite = color_detail::Rgb(250, 235, 215);
  // Same value as Cyan, so comparing colours cannot tell the two names apart; a change to one has
  // to be made to the other.
  static constexpr engine::Color Aqua = color_detail::Rgb(0, 255, 255);
  static constexpr engine::Color Aquamarine = color_detail::Rgb(127, 255, 212);
  static constexpr engine::Color Azure = color_detail::Rgb(240, 255, 255);
  static constexpr engine::Color Beige = color_detail::Rgb(245, 245, 220);
  static constexpr engine::Color Bisque = color_detail::Rgb(255, 228, 196);
  // Opaque black, written "000000FF" by ColorToHex. It differs in alpha from the (0, 0, 0, 0) that
  // HexToColor returns for text it cannot parse, so the two can be told apart.
  static constexpr engine::Color Black = color_detail::Rgb(0, 0, 0);
  static constexpr engine::Color BlanchedAlmond = color_detail::Rgb(255, 235, 205);
  static constexpr engine::Color Blue = color_detail::Rgb(0, 0, 255);
  static constexpr engine::Color BlueViolet = color_detail::Rgb(138, 43, 226);
  static constexpr engine::Color Brown = color_detail::Rgb(165, 42, 42);
  static constexpr engine::Color Burlywood = color_detail::Rgb(222, 184, 135);
  static constexpr engine::Color CadetBlue = color_detail::Rgb(95, 158, 160);
  static constexpr engine::Color Chartreuse = color_detail::Rgb(127, 255, 0);
  static constexpr engine::Color Chocolate = color_detail::Rgb(210, 105, 30);
  static constexpr engine::Color Coral = color_detail::Rgb(255, 127, 80);
  static constexpr engine::Color CornflowerBlue = color_detail::Rgb(100, 149, 237);
  static constexpr engine::Color Cornsilk = color_detail::Rgb(255, 248, 220);
  static constexpr engine::Color Crimson = color_detail::Rgb(220, 20, 60);
  static constexpr engine::Color Cyan = color_detail::Rgb(0, 255, 255);
  static constexpr engine::Color DarkBlue = color_detail::Rgb(0, 0, 139);
  static constexpr engine::Color DarkCyan = color_detail::Rgb(0, 139, 139);
  static constexpr engine::Color DarkGoldenrod = color_detail::Rgb(184, 134, 11);
  // Lighter than Gray in spite of the name: 169 against 128. From dark to light the neutral greys
  // run DimGray 105, Gray 128, DarkGray 169, Silver 192, LightGray 211, Gainsboro 220 and
  // WhiteSmoke 245.
  static constexpr engine::Color DarkGray = color_detail::Rgb(169, 169, 169);
  static constexpr engine::Color DarkGreen = color_detail::Rgb(0, 100, 0);
  static constexpr engine::Color DarkKhaki = color_detail::Rgb(189, 183, 107);
  static constexpr engine::Color DarkMagenta = color_detail::Rgb(139, 0, 139);
  static constexpr engine::Color DarkOliveGreen = color_detail::Rgb(85, 107, 47);
  static constexpr engine::Color DarkOrange = color_detail::Rgb(255, 140, 0);
  static constexpr engine::Color DarkOrchid = color_detail::Rgb(153, 50, 204);
  static constexpr engine::Color DarkRed = color_detail::Rgb(139, 0, 0);
  static constexpr engine::Color DarkSalmon = color_detail::Rgb(233, 150, 122);
  // Lighter than SeaGreen in all three channels: (143, 188, 143) against (46, 139, 87).
  static constexpr engine::Color DarkSeaGreen = color_detail::Rgb(143, 188, 143);
  static constexpr engine::Color DarkSlateBlue = color_detail::Rgb(72, 61, 139);
  static constexpr engine::Color DarkSlateGray = color_detail::Rgb(47, 79, 79);
  static constexpr engine::Color DarkTurquoise = color_detail::Rgb(0, 206, 209);
  static constexpr engine::Color DarkViolet = color_detail::Rgb(148, 0, 211);
  static constexpr engine::Color DeepPink = color_detail::Rgb(255, 20, 147);
  static constexpr engine::Color DeepSkyBlue = color_detail::Rgb(0, 191, 255);
  static constexpr engine::Color DimGray = color_detail::Rgb(105, 105, 105);
  static constexpr engine::Color DodgerBlue = color_detail::Rgb(30, 144, 255);
  static constexpr engine::Color FireBrick = color_detail::Rgb(178, 34, 34);
  static constexpr engine::Color FloralWhite = color_detail::Rgb(255, 250, 240);
  static constexpr engine::Color ForestGreen = color_detail::Rgb(34, 139, 34);
  // Same value as Magenta; keep the two equal.
  static constexpr engine::Color Fuchsia = color_detail::Rgb(255, 0, 255);
  static constexpr engine::Color Gainsboro = color_detail::Rgb(220, 220, 220);
  static constexpr engine::Color GhostWhite = color_detail::Rgb(248, 248, 255);
  static constexpr engine::Color Gold = color_detail::Rgb(255, 215, 0);
  static constexpr engine::Color Goldenrod = color_detail::Rgb(218, 165, 32);
  // 128 / 255 is about 0.502, slightly above one half. No whole byte gives exactly 0.5, so a
  // comparison with a colour built from 0.5 fails.
  static constexpr engine::Color Gray = color_detail::Rgb(128, 128, 128);
  // Green at 128, not at full strength; the colour with green at 255 and the others at 0 is Lime.
  static constexpr engine::Color Green = color_detail::Rgb(0, 128, 0);
  // Not the same colour as YellowGreen, which is (154, 205, 50).
  static constexpr engine::Color GreenYellow = color_detail::Rgb(173, 255, 47);
  static constexpr engine::Color Honeydew = color_detail::Rgb(240, 255, 240);
  static constexpr engine::Color HotPink = color_detail::Rgb(255, 105, 180);
  static constexpr engine::Color IndianRed = color_detail::Rgb(205, 92, 92);
  static constexpr engine::Color Indigo = color_detail::Rgb(75, 0, 130);
  static constexpr engine::Color Ivory = color_detail::Rgb(255, 255, 240);
  static constexpr engine::Color Khaki = color_detail::Rgb(240, 230, 140);
  static constexpr engine::Color Lavender = color_detail::Rgb(230, 230, 250);
  // The second word is in lower case here, as in Mintcream, Olivedrab, Orangered and
  // PaleVioletred. C++ names are case-sensitive, so callers need this exact spelling.
  static constexpr engine::Color Lavenderblush = color_detail::Rgb(255, 240, 245);
  static constexpr engine::Color LawnGreen = color_detail::Rgb(124, 252, 0);
  static constexpr engine::Color LemonChiffon = color_detail::Rgb(255, 250, 205);
  static constexpr engine::Color LightBlue = color_detail::Rgb(173, 216, 230);
  static constexpr engine::Color LightCoral = color_detail::Rgb(240, 128, 128);
  static constexpr engine::Color LightCyan = color_detail::Rgb(224, 255, 255);
  static constexpr engine::Color LightGoldenodYellow = color_detail::Rgb(250, 250, 210);
  static constexpr engine::Color LightGray = color_detail::Rgb(211, 211, 211);
  static constexpr engine::Color LightGreen = color_detail::Rgb(144, 238, 144);
  static constexpr engine::Color LightPink = color_detail::Rgb(255, 182, 193);
  static constexpr engine::Color LightSalmon = color_detail::Rgb(255, 160, 122);
  static constexpr engine::Color LightSeaGreen = color_detail::Rgb(32, 178, 170);
  static constexpr engine::Color LightSkyBlue = color_detail::Rgb(135, 206, 250);
  static constexpr engine::Color LightSlateGray = color_detail::Rgb(119, 136, 153);
  static constexpr engine::Color LightSteelBlue = color_detail::Rgb(176, 196, 222);
  static constexpr engine::Color LightYellow = color_detail::Rgb(255, 255, 224);
  static constexpr engine::Color Lime = color_detail::Rgb(0, 255, 0);
  static constexpr engine::Color LimeGreen = color_detail::Rgb(50, 205, 50);
  static constexpr engine::Color Linen = color_detail::Rgb(250, 240, 230);
  static constexpr engine::Color Magenta = color_detail::Rgb(255, 0, 255);
  // Slightly darker than DarkRed, 128 against 139 in the red channel. Navy and DarkBlue differ in
  // the same way in blue, and Purple and DarkMagenta in red and blue.
  static constexpr engine::Color Maroon = color_detail::Rgb(128, 0, 0);
  static constexpr engine::Color MediumAquamarine = color_detail::Rgb(102, 205, 170);
  static constexpr engine::Color MediumBlue = color_detail::Rgb(0, 0, 205);
  static constexpr engine::Color MediumOrchid = color_detail::Rgb(186, 85, 211);
  static constexpr engine::Color MediumPurple = color_detail::Rgb(147, 112, 219);
  static constexpr engine::Color MediumSeaGreen = color_detail::Rgb(60, 179, 113);
  static constexpr engine::Color MediumSlateBlue = color_detail::Rgb(123, 104, 238);
  static constexpr engine::Color MediumSpringGreen = color_detail::Rgb(0, 250, 154);
  static constexpr engine::Color MediumTurquoise = color_detail::Rgb(72, 209, 204);
  static constexpr engine::Color MediumVioletRed = color_detail::Rgb(199, 21, 133);
  static constexpr engine::Color MidnightBlue = color_detail::Rgb(25, 25, 112);
  static constexpr engine::Color Mintcream = color_detail::Rgb(245, 255, 250);
  static constexpr engine::Color MistyRose = color_detail::Rgb(255, 228, 225);
  // Shares red 255 and green 228 with Bisque and MistyRose; blue alone separates them, at 181, 196
  // and 225.
  static constexpr engine::Color Moccasin = color_detail::Rgb(255, 228, 181);
  static constexpr engine::Color NavajoWhite = color_detail::Rgb(255, 222, 173);
  static constexpr engine::Color Navy = color_detail::Rgb(0, 0, 128);
  static constexpr engine::Color OldLace = color_detail::Rgb(253, 245, 230);
  static constexpr engine::Color Olive = color_detail::Rgb(128, 128, 0);
  static constexpr engine::Color Olivedrab = color_detail::Rgb(107, 142, 35);
  static constexpr engine::Color Orange = color_detail::Rgb(255, 165, 0);
  static constexpr engine::Color Orangered = color_detail::Rgb(255, 69, 0);
  static constexpr engine::Color Orchid = color_detail::Rgb(218, 112, 214);
  static constexpr engine::Color PaleGoldenrod = color_detail::Rgb(238, 232, 170);
  static constexpr engine::Color PaleGreen = color_detail::Rgb(152, 251, 152);
  static constexpr engine::Color PaleTurquoise = color_detail::Rgb(175, 238, 238);
  static constexpr engine::Color PaleVioletred = color_detail::Rgb(219, 112, 147);
  static constexpr engine::Color PapayaWhip = color_detail::Rgb(255, 239, 213);
  static constexpr engine::Color PeachPuff = color_detail::Rgb(255, 218, 185);
  static constexpr engine::Color Peru = color_detail::Rgb(205, 133, 63);
  static constexpr engine::Color Pink = color_detail::Rgb(255, 192, 203);
  static constexpr engine::Color Plum = color_detail::Rgb(221, 160, 221);
  static constexpr engine::Color PowderBlue = color_detail::Rgb(176, 224, 230);
  static constexpr engine::Color Purple = color_detail::Rgb(128, 0, 128);
  // HexToColor("#F00") gives this same value: the digit F is doubled to 255, the missing opacity
  // digit counts as 255, and 255 / 255 is exactly 1.
  static constexpr engine::Color Red = color_detail::Rgb(255, 0, 0);
  static constexpr engine::Color RosyBrown = color_detail::Rgb(188, 143, 143);
  static constexpr engine::Color RoyalBlue = color_detail::Rgb(65, 105, 225);
  static constexpr engine::Color SaddleBrown = color_detail::Rgb(139, 69, 19);
  static constexpr engine::Color Salmon = color_detail::Rgb(250, 128, 114);
  static constexpr engine::Color SandyBrown = color_detail::Rgb(244, 164, 96);
  static constexpr engine::Color SeaGreen = color_detail::Rgb(46, 139, 87);
  static constexpr engine::Color Seashell = color_detail::Rgb(255, 245, 238);
  static constexpr engine::Color Sienna = color_detail::Rgb(160, 82, 45);
  static constexpr engine::Color Silver = color_detail::Rgb(192, 192, 192);
  // Differs from LightSkyBlue in blue alone, 235 against 250.
  static constexpr engine::Color SkyBlue = color_detail::Rgb(135, 206, 235);
  static constexpr engine::Color SlateBlue = color_detail::Rgb(106, 90, 205);
  static constexpr engine::Color SlateGray = color_detail::Rgb(112, 128, 144);
  static constexpr engine::Color Snow = color_detail::Rgb(255, 250, 250);
  static constexpr engine::Color SpringGreen = color_detail::Rgb(0, 255, 127);
  static constexpr engine::Color SteelBlue = color_detail::Rgb(70, 130, 180);
  static constexpr engine::Color Tan = color_detail::Rgb(210, 180, 140);
  static constexpr engine::Color Teal = color_detail::Rgb(0, 128, 128);
  static constexpr engine::Color Thistle = color_detail::Rgb(216, 191, 216);
  static constexpr engine::Color Tomato = color_detail::Rgb(255, 99, 71);
  static constexpr engine::Color Turquoise = color_detail::Rgb(64, 224, 208);
  static constexpr engine::Color Violet = color_detail::Rgb(238, 130, 238);
  static constexpr engine::Color Wheat = color_detail::Rgb(245, 222, 179);
  // Every channel is exactly 1, and ColorToHex gives "FFFFFFFF".
  static constexpr engine::Color White = color_detail::Rgb(255, 255, 255);
  static constexpr engine::Color WhiteSmoke = color_detail::Rgb(245, 245, 245);
  static constexpr engine::Color Yellow = color_detail::Rgb(255, 255, 0);
  // In hexadecimal 154, 205 and 50 are 9A, CD and 32, so ColorToHex gives "9ACD32FF".
  static constexpr engine::Color YellowGreen = color_detail::Rgb(154, 205, 50);
};

}  // namespace game

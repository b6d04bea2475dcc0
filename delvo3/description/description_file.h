#pragma once

#include <string_view>

// The description-method file (.abm): its statuses and its line cipher.
namespace delvo3 {

// Enciphered files start with the marker, enciphered; every later line is
// enciphered on its own. Obfuscation shared with existing files, not protection.
inline constexpr std::string_view kMethodeSleutel = "KLAVOR";
inline constexpr std::string_view kMethodeMarker = "VERBORGEN";

// Statuses of reading a description method (0 with the ok flag off: an empty
// "[NAAM]", or no "[EINDE KOLOMGROEP]" after the layer section).
inline constexpr int kGeenNaam = -9;
inline constexpr int kNietTeOpenen = -10;
inline constexpr int kGeenObjectKenmerken = -11;
inline constexpr int kLegeKolomGroep = -12;
inline constexpr int kGeenObjectSleutel = -127;
inline constexpr int kGeenLaagSleutel = -129;
inline constexpr int kOnbekendeLaagSleutel = -132;
inline constexpr int kGeenKenmerkNaam = -1;
inline constexpr int kGeenKenmerkOmschrijving = -2;
inline constexpr int kGeenKenmerkWaarden = -3;
inline constexpr int kGeenKenmerkVoorwaarde = -4;
inline constexpr int kGeenEindeKenmerk = -5;
inline constexpr int kGeenAantalVoorkomens = -7;
inline constexpr int kAantalVoorkomensZonderKomma = -8;
inline constexpr int kGeenKenmerkXPath = -99;

} // namespace delvo3

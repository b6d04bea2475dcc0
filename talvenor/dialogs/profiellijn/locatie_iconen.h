#pragma once

#include <QIcon>

// The 16 x 16 location icons of the profile-line dialogs, drawn in code.
namespace locatie_icoon {
inline constexpr int eigenPlaats = 214;    // a location at its own place
inline constexpr int geprojecteerd = 237;  // projected or edited
inline constexpr int zonderLocatie = 245;  // a profile location without locations
inline constexpr int profielLocatie = 222; // a profile location
} // namespace locatie_icoon

#include <QPixmap>

// The icon drawn at `grootte` pixels square.
QPixmap LocatieIcoonBeeld(int id, int grootte = 16);
QIcon LocatieIcoon(int id);

#pragma once

// The commands of the profile views (menu "Beeld", its "Schaal" submenu and
// the view's context menu 141).
namespace view_commando {
inline constexpr int schaalInstellen = 32771; // "Instellen..."
inline constexpr int breedte = 32788;         // "Breedte"
inline constexpr int hoogte = 32789;          // "Hoogte"
inline constexpr int helePagina = 32790;      // "Hele pagina"
inline constexpr int eigenschappen = 32792;   // "&Eigenschappen...", not handled by the views
inline constexpr int zoomIn = 32796;          // "Zoom &in\t+"
inline constexpr int zoomUit = 32797;         // "Zoom &out\t-"
inline constexpr int exporteerDxf = 32800;    // "Exporteren als DXF..."
inline constexpr int zoomCursor = 32801;      // "&Zoom"
inline constexpr int normaleCursor = 32802;
inline constexpr int tooltips = 32810;      // "&Tooltips"
inline constexpr int tooltipsExtra = 32812; // "Tooltips &Extra"
inline constexpr int kladModus = 32813;     // "Klad modus"
inline constexpr int detailModus = 32814;   // "Detailmodus"
inline constexpr int kladModusWisselen = 32828;
inline constexpr int instellingenScherm = 32830;
inline constexpr int instellingenOpslaan = 32832;
// Printing, through Qt's print support.
inline constexpr int afdrukken = 57607;
inline constexpr int direktAfdrukken = 57608;
inline constexpr int afdrukvoorbeeld = 57609;
} // namespace view_commando

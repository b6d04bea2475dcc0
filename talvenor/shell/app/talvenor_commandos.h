#pragma once

// The command ids of Talvenor's main menu and toolbar.
namespace talvenor_commando {
// Bestand
inline constexpr int nieuw = 57600;
inline constexpr int openen = 57601;
inline constexpr int sluiten = 57602;
inline constexpr int opslaan = 57603;
inline constexpr int opslaanAls = 57604;
inline constexpr int printerInstellingen = 57606;
inline constexpr int afdrukken = 57607;
inline constexpr int afdrukvoorbeeld = 57609;
inline constexpr int afsluiten = 57665;
inline constexpr int profielTemplates = 32807;
inline constexpr int rapportTemplates = 32839;
inline constexpr int rorudozInstellingen = 32808;
inline constexpr int kolomweergaveInstellingen = 32819;
// Systeem
inline constexpr int programmaDatabases = 32816;
// Venster: one command per view tab, then the window arrangement
inline constexpr int tabProfiel = 32803;
inline constexpr int tab3D = 32804;
inline constexpr int tabLocatiekaart = 32809;
inline constexpr int tabRapport = 32826;
inline constexpr int tabEnkeleLocatie = 32827;
inline constexpr int trapsgewijs = 57650;
inline constexpr int naastElkaar = 57651;
// The docking panels: the explorer's toolbar button and the inspector's key
inline constexpr int profielVerkenner = 32825;
inline constexpr int documentInspector = 213;
// Help
inline constexpr int helpOnderwerpen = 32844;
inline constexpr int rorudozNen = 32841;
inline constexpr int rorudozVastGesteente = 32842;
inline constexpr int rorudozSbb51 = 32843;
inline constexpr int info = 57664;
inline constexpr int help = 57670;        // F1: the help of the active window
inline constexpr int contextHelp = 57669; // Shift+F1: the help of the command or window picked
} // namespace talvenor_commando

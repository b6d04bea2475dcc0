#pragma once

// ProgIDs and answers of the stub plug-ins of the loader tests.
inline constexpr const char* stubTemplateProgId = "LaderStub.Template.1";
inline constexpr const char* stubGridProgId = "LaderStub.HoogteGrid.1";
inline constexpr const char* stubColumnProgId = "LaderStub.Kolom.1";
inline constexpr const char* stubPatternProgId = "LaderStub.WeergavePatroon.1";
inline constexpr const char* otherStubPatternProgId = "LaderStub.AnderPatroon.1";

// The column's settings table (getObj 2000) and its program-wide settings (getObj 3000).
inline constexpr const char* stubColumnSettings =
    "2001\tBOOL\tTRUE\tLijnen\tLijnen "
    "tekenen\n2002\tLONG\t5\tAantal\t\n2003\tSTRING\t\tTitel\tKoptekst";
inline constexpr const char* stubColumnExtraSettings = "3001\tLONG\t10\tMarge\tMarge in mm";

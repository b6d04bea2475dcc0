/*
 * Gives the tests and the stub libraries one spelling of the ProgIDs and answers, so that a test
 * can compare what the host received with what a stub handed out. A change here changes both sides
 * at once.
 */
#pragma once

// ProgIDs of the stub plug-ins of the document model's tests.
inline constexpr const char* stubTemplateProgId = "Stub.TalvenorTemplate.1";
inline constexpr const char* stubTemplateClsid = "{3D2A9E10-7C41-4B8E-A0D5-1F6C2E9B7A01}";
inline constexpr const char* muteTemplateProgId = "Stub.MuteTemplate.1";
inline constexpr const char* stubGridProgId = "Stub.HoogteGrid.1";
inline constexpr const char* stubColumnProgId = "Stub.KolomWeergave.1";
// The profile makes its vertical-scale column from this ProgID.
inline constexpr const char* yScaleColumnProgId = "YSchaalKolom.KolomWeergave.1";

// What the stubs answer.
inline constexpr const char* stubTemplateName = "Stub 1.0 (proeven)";
inline constexpr const char* stubTemplateDescription = "Stub 1.0 (proeven)\r\n----\r\nLeest niets.";
inline constexpr const char* muteColumnProgId = "Stub.StilleKolom.1";
inline constexpr const char* singleEngineColumnProgId = "Stub.EnkeleKolom.1";
inline constexpr const char* stubColumnDescription = "Stubkolom";
// One setting per line, with tabs between number, type, value and name. StubColumn reads the
// values of 2001 to 2003 by these types, so table and switch must change together.
inline constexpr const char* stubColumnSettings =
    "2001\tBOOL\tTRUE\tLijnen\t\n2002\tLONG\t5\tAantal\t\n2003\tSTRING\t\tTitel\t";
inline constexpr const char* refusingTemplateProgId = "Stub.WeigerendTemplate.1";
inline constexpr const char* stubRefusal = "VeltoLib heeft niet interfaceversie 4.3.7";

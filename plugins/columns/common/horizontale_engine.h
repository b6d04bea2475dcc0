#pragma once

#include <string>

class FrameworkServices;
class kzlClass_RorudozEngine;

// What a column of horizontal layers (bars, symbols) makes of a legend engine
// it is handed: each answer but goed has been shown to the user.
enum class EngineKeuze {
    geen,       // a null engine: keep what was kept
    verkeerd,   // its interpretation is not horizontal: forget the kept engine
    zonderData, // it has no column data: keep what was kept
    goed,       // keep engine and column data
};

// Checks the engine; the messages, through the services, start with the column's error text and
// name the component ("(StavenKolom)").
EngineKeuze KeurHorizontaleEngine(const FrameworkServices* diensten,
                                  const kzlClass_RorudozEngine* engine,
                                  const std::string& foutTekst, const std::string& component);

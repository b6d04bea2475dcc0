#pragma once

#include <utility>

// The windows of a column plug-in live in its window library
// (platform/components/plugin_ui.h), loaded the first time one shows.

// The exported function NAME of the window library of the column plug-in
// this code is compiled into, or null.
const void* KolomVensterSymbool(const char* naam);

// Shows the window NAME, a function of type Venster, of the plug-in's window
// library; nothing without it.
template <class Venster, class... Args> void ToonVenster(const char* naam, Args&&... args) {
    if (const void* venster = KolomVensterSymbool(naam))
        (*static_cast<const Venster*>(venster))(std::forward<Args>(args)...);
}

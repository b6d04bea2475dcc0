#pragma once

// A value of a column entry kept twice: as it is now and as it was first
// read from the data (the measured value).
template <class Value> struct GemetenWaarde {
    Value huidig{};
    Value gemeten{};

    // Sets the current value, and with the flag the measured value too.
    void Set(const Value& waarde, bool ookGemeten) {
        huidig = waarde;
        if (ookGemeten)
            gemeten = waarde;
    }
};

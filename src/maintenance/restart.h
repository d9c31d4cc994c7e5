#pragma once
// The restarts: of the chosen fiscal year (menu 119, newdataone) and of every fiscal year with the
// master data cut down as the user ticks (menu 120, the dialog fnewdata). Each year file is reset in
// one transaction, so a stop or a failure leaves every year either as it was or reset, and says which.
#include <QString>

namespace mrv::maintenance {

// The year in y_sele, after its two questions.
void newdataone();

// The boxes of fnewdata.
struct RestartChoices {
    bool departments = false; // C1: kgroup and every year's group cut to their first row
    bool personnel = false;   // C2: every year's namebu replaced by the six seed persons
    bool shops = false;       // C3: ran cut to its first row, made live
    bool goods = false;       // C4: sinka cut to its first row
    bool consumables = false; // C5: one consumable type with one of its kinds
    bool officers = false;    // C6: every year's namepas cut to its first row
    bool durables = false;    // C7: the two fixed durable types and their three fixed kinds
};
// fnewdata's OK: false when a question was answered Cancel (the dialog stays open), true once the run
// has ended (finished, stopped or failed, each told to the user).
bool restartAll(const RestartChoices& choices);

} // namespace mrv::maintenance

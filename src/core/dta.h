#pragma once
// The parameter block `dta`: 62 slots shared by forms, procedures and report layouts. A slot holds
// whatever was last stored in it (a number, a text, a date or a logical).
#include "db/value.h"

#include <array>

namespace mrv {

class ParameterBlock {
public:
    static constexpr int kSlots = 62;

    ParameterBlock() { reset(); }
    // Start-up state: every slot logical false, slot 30 one blank.
    void reset();

    // Slots are numbered 1..62; another number is a programming fault (std::out_of_range).
    const db::Value& operator()(int slot) const { return slots_.at(index(slot)); }
    db::Value& operator()(int slot) { return slots_.at(index(slot)); }
    void set(int slot, const db::Value& v) { (*this)(slot) = v; }

    // Typed reads that tolerate what a slot really holds: a text of a number slot, a number of a text.
    QString text(int slot) const;
    Decimal number(int slot) const;

private:
    static size_t index(int slot);
    std::array<db::Value, kSlots> slots_;
};

} // namespace mrv

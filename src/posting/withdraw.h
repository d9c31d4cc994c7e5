#pragma once
// The withdrawal of a posted receipt: in one transaction under the posting's whole-table locks less
// the catalogue's (master1, master2, lichkout, sub, lisub, typd12, typd32, boko), every register
// row the posting wrote is freed, the charge goes back to its project, the line notes are blanked
// and the case returns to not posted. The case and its rows are read afresh under the locks, so a
// withdrawal or a new posting by another machine meanwhile is seen there.
#include "core/services.h"

#include <functional>

namespace mrv::posting {

enum class WithdrawOutcome {
    Withdrawn, // committed; the success message has been shown; the form closes
    Cancelled, // the question was answered Cancel: nothing happens
    Changed,   // the case changed under the locks: nothing written, the form closes
};

namespace notices {
Message confirmWithdrawal();
Message withdrawn();
} // namespace notices

struct WithdrawHooks {
    std::function<void()> underLocks, beforeCommit;
};

// Works on the session's case context (master1 on the case, dta(51), dta(53), y_sele).
WithdrawOutcome withdraw(const WithdrawHooks& hooks = {});

} // namespace mrv::posting

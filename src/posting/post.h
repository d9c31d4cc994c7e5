#pragma once
// The posting of a receipt into the registers, in one transaction under the whole-table locks of
// master1, master2, lichkout, sub, lisub, typd12, typd3, typd31, typd32 and boko (taken in the
// engine's one order): the consumables account's receive and issue rows, the requisition-slip
// lines, the units of each durable line with their durable and unit numbers, the asset rows with
// their schedules, the charge to a project and the case's posting fields.
//
// It works on the session's case context: master1 on the case, dta(51) the case id, dta(53) its
// fingerprint, dta(58) the VAT mode, y_sele the year. Every refusal and every Cancel writes nothing.
#include "posting/charge.h"

#include "core/services.h"

#include <QDate>
#include <QString>

#include <functional>

namespace mrv::posting {

// What the posting settings form hands over.
struct PostingInput {
    QDate date;
    QString inspectionNumber;  // "ร." C25
    QString requisitionNumber; // "จ." C25
    int numbering = 1;         // 1 registration date, 2 receipt, 3 blank, 4 kept
    qint64 receiverId = 0;
    QString receiverRank, receiverName, receiverPosition;
    qint64 departmentId = 0;
    QString departmentName; // short name, C15
    QString abbreviation;   // school abbreviation, C8
    int ngob = 1;
    QString n_ngob;
    int dyma = 1;
    QString n_dyma;
    int bab = 0;
    QString n_bab;
    // The allocation charge: option 1 charges `project` with `split`; option 2 is other money.
    bool charged = false;
    ProjectKey project;
    Split split{};
};

enum class PostOutcome {
    Posted,  // committed; the success message has been shown; the form closes
    Stopped, // a refusal or a Cancel: nothing written, the form stays open
    Changed, // the case changed under the locks: nothing written, the form closes
};

// The refusals and questions, in the order the posting asks them.
namespace notices {
Message confirmPosting();
Message dateOutsideYear();
Message noInspectionNumber();
Message noRequisitionNumber();
Message noReceiver();
Message receiverIsExecutive();
Message consumableQuantity();
Message durableQuantity();
Message durableLife();
Message vendorBlank();
Message caseChanged();
Message projectGone();
Message posted();
} // namespace notices

// The fiscal year yy's first and last day (1 October 25yy-1 .. 30 September 25yy).
QDate fiscalYearStart(int yy);
QDate fiscalYearEnd(int yy);

// Points where a test stands in for another machine or a power cut: after the locks are held and
// before anything is written; inside the transaction, with every row written, before the commit.
struct PostingHooks {
    std::function<void()> underLocks, beforeCommit;
};

PostOutcome post(const PostingInput& in, const PostingHooks& hooks = {});

} // namespace mrv::posting

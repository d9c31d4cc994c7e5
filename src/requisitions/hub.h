#pragma once
// The requisition hub fbi202 without its widgets: what it shows of the requisition (state, the
// pointed line's kind), which buttons it offers in each state, the case context it hands to every
// form it opens, and the guard before each action. Apart from the withdrawal of a cut (its F12 on a
// cut requisition) the hub writes nothing.
//
// It works on the session's working set as the case list leaves it: master1 on the requisition.
// A form binds to it: open() once, refresh() at every activation, press() for the buttons, with an
// opener that hides the hub, runs a form by its name and shows the hub again.
#include "requisitions/view.h"

#include "cases/board.h"

#include <QString>

#include <functional>

namespace mrv::requisitions {

// "[ ปีงบประมาณ 63 ] ทำใบเบิกพัสดุ รหัสใบเบิกพัสดุ 7 [ ฟอร์ม Center ]"
QString hubTitle(const QString& yy, qint64 id);

enum class HubKey { F2, F3, F4, F5, F6, F12 };

namespace notices {
Message noLines();
Message slipBeforeCut();
} // namespace notices

struct HubButton {
    bool enabled = true;
    QString tip;
};

struct HubView {
    QString title;
    bool cut = false;
    StateLine state;
    PointedKind pointed;
    HubButton f2, f4, f5;
};

enum class HubOutcome {
    Opened,      // the form ran (and closed); the hub was refreshed
    Refused,     // a refusal shown
    Changed,     // the guard found the requisition changed; the hub re-read it
    Withdrawn,   // F12 withdrew the cut (or its question was cancelled, or it met a change)
    Unavailable, // disabled, or the form is not built
};

class RequisitionHub {
public:
    using Opener = std::function<void(const QString& form)>;

    RequisitionHub(cases::FormAvailable available, Opener open);

    // The opening steps: catalogue orders, dta(51), master3 filtered to the lines on the first.
    void open();
    // The activation: the pointed line, the state and the buttons; the fingerprint is retaken last.
    const HubView& refresh();
    const HubView& view() const { return view_; }
    // The grid's pointer moved.
    void pointAt(qint64 master3Recno);

    bool enabled(HubKey key) const;
    // The form a key opens ("fbi204", ..., F12 by the state); the withdrawal opens none.
    QString formOf(HubKey key) const;
    HubOutcome press(HubKey key);

private:
    bool guard(bool reopen);
    HubOutcome run(const QString& form);

    cases::FormAvailable available_;
    Opener open_;
    HubView view_;
};

} // namespace mrv::requisitions

#pragma once
// The case viewer f2a without its widgets: the receipt of the current case read-only, for the
// document forms' items button. It works on what the hub left in place: master1 on the case,
// master2 limited to the case, the catalogue tables on their first tags and the case context of
// dta (51, 53, 57-59). It writes nothing.
//
// A document form opens it in one line, after its own ChkBi:
//     cases::CaseViewerModel viewer = cases::CaseViewerModel::open();
// The Qt viewer calls activate() whenever it becomes active and whenever the focus enters a cell
// of the grid (it closes when that answers false), and pointAt() on a click in the grid.
#include "cases/caseview.h"

#include <QString>

namespace mrv::cases {

// "[ ปีงบประมาณ 67 ] รายการซื้อ รหัสใบเสร็จ 12" for a purchase, "รายการจ้าง" for every other kind.
QString viewerCaption(const QString& yy, const CaseRow& c);

class CaseViewerModel {
public:
    static CaseViewerModel open();

    const QString& caption() const { return caption_; }
    // The guard, then the view filled afresh. False when another machine changed the case: the
    // guard has shown its message and the viewer closes at once.
    bool activate();
    // A click on a row of the grid: the line pointer there, its transfer code shown.
    void pointAt(qint64 master2Recno);

    const CaseView& view() const { return view_; }
    QStringList headers() const { return lineHeaders(view_.vatMode); }

private:
    CaseViewerModel() = default;
    void fill();

    QString caption_;
    CaseView view_;
};

} // namespace mrv::cases

#pragma once
// The copy of an old requisition fbi212 and its picker fbi213 without their widgets. The copy is a
// new requisition of the year holding every field and every line of the model under a new id, not
// cut and charged to no project; the model stays as it was. A model that was cut passes on its
// requisition number, requisitioner, department and cut date, which the copy's cut then offers.
//
// The id follows the rule of every new case of the year (cases/newcase.h): the new row's record
// number, the counter following it, so the id shown beforehand is only what is expected.
#include "requisitions/view.h"

#include "cases/casecopy.h"

#include <QString>
#include <QStringList>

namespace mrv::requisitions {

inline const QString kCopyTitle = QStringLiteral("สร้างใบเบิกพัสดุใหม่จากใบเบิกพัสดุเก่า");
inline const QString kNoModelTip = QStringLiteral("ยังไม่มีรายการใบเบิกพัสดุ");

namespace notices {
Message confirmCopy();
Message noModel();
cases::Notice copied();
} // namespace notices

// What the form shows of the model.
struct CopyModel {
    qint64 expectedId = 0; // the counter + 1, read without a lock
    qint64 modelId = 0;
    StateLine state;
    PointedKind pointed;
};

class RequisitionCopy {
public:
    // master1 filtered to the requisitions on the first of them; the catalogue on its first tags.
    static RequisitionCopy open();
    // False when the year has no requisition: the picker and F12 are disabled with kNoModelTip,
    // and the first activation shows noModel() and cancels.
    bool hasModel() const { return hasModel_; }

    // Each activation: the model master1 stands on; its id into dta(51), its lines into master3.
    const CopyModel& refresh();
    // The grid's pointer moved to another line of the model.
    void pointAt(qint64 master3Recno);
    const CopyModel& model() const { return model_; }

    // F12 after confirmCopy() was answered OK.
    cases::CopyResult copy();
    // Esc: the filters dropped, the result false.
    void cancel();

private:
    RequisitionCopy() = default;
    bool hasModel_ = false;
    CopyModel model_;
};

// The picker fbi213 over master1 as the copy filtered it: its record number kept in dta(4).
class ModelPicker {
public:
    inline static const QString kTitle = QStringLiteral("เลือกใบเบิกพัสดุ");
    static ModelPicker open();
    static QStringList headers();
    void first();
    void last();
    // A click or Enter on a row: it becomes the model.
    void choose(qint64 recno);
    // Esc: the model stays the one shown before.
    void cancel();
};

} // namespace mrv::requisitions

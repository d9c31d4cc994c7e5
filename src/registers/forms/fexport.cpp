/*
 * Builds and opens two Excel export forms, one for cases and one for the lines of cases. Each
 * opening function creates a work table that lives for that run, asks through startExport()
 * whether to copy afresh or reuse the last copy, and then runs the form modally. The form
 * constructors hand a definition of columns, captions and callbacks to ExportForm and add their
 * own controls for marking rows in bulk. Those controls change the shared table first, then put
 * the options back to rest and call marked(). The callbacks find the table again through its alias
 * in the session, so it must stay open as long as the form does.
 */
#include "registers/forms/fexport.h"

#include "core/errorhandler.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "data/excel_1.h"
#include "data/excel_2.h"
#include "db/database.h"
#include "registers/caseexport.h"
#include "registers/lineexport.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mrv::registers {

// A date box of a marking range: at rest the date with its weekday, while typed dd/mm/yyyy of the
// Buddhist year. Leaving it hands the typed text on, valid or not.
class RangeBox : public QLineEdit {
public:
    explicit RangeBox(QWidget* parent) : QLineEdit(parent) {}
    // Called after the box has gone back to its old date, so the receiver must call show() itself
    // to accept the typed one.
    std::function<void(const QString& typed)> left;
    QDate date;
    void show(const QDate& d) {
        date = d;
        // The mask has to go before the text is set, otherwise the weekday text would be forced
        // through the digit mask.
        setInputMask(QString());
        setText(datetocw(d));
    }

protected:
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        // A closing context menu gives the focus back with the popup reason, and a return from
        // another window finds editing_ still set. Stopping here in both cases keeps the
        // half-typed text, which the lines below would replace.
        if (e->reason() == Qt::PopupFocusReason || editing_) return;
        editing_ = true;
        setInputMask(QStringLiteral("99/99/9999"));
        // An invalid date gives an empty mask to type into.
        setText(date.isValid() ? datetoct(date) : QString());
        selectAll();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        // Opening a popup or switching windows does not end the typing: editing_ stays true and
        // the handler is not called until the focus really moves to another widget.
        if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason || !editing_)
            return;
        // Cleared before the handler runs, because the handler may show a message or hide the row.
        // Another loss of focus by this box then stops at the test above and cannot call the
        // handler twice.
        editing_ = false;
        // Must be read before show(), which overwrites the text and drops the mask.
        const QString typed = text();
        show(date);
        if (left) runGuarded([&] { left(typed); });
    }

private:
    bool editing_ = false;
};

namespace {

// Returns a reference into the session's work area, so it is good just while that alias stays
// open.
db::Cursor& work(const QString& alias) {
    return session().work()[alias];
}

GridColumn col(const char* header, const char* field, bool editable = false, int width = 0) {
    return {QString::fromUtf8(header), QString::fromLatin1(field), editable, width};
}

GridColumn dateCol(const char* header, const char* field) {
    // The lambda outlives this call, so it captures its own copy of the field name. It formats the
    // date when a row is shown and gives an empty text past the last row.
    const QString f = QString::fromLatin1(field);
    return {QString::fromUtf8(header), f, false, 80,
            [f](const db::Cursor& c) { return c.eof() ? QString() : datetoct(c.date(f)); }};
}

// Opens the work table for the button's run and closes it again, however the run ends.
struct WorkTable {
    QString alias;
    WorkTable(const db::TableDef& def) : alias(def.name()) {
        workTable(*session().database(), def);
        session().work().open(def);
    }
    // The session may already be gone, or the table closed, when the run ends through an
    // exception; both are tested so that the destructor does not touch a missing cursor.
    ~WorkTable() {
        if (hasSession() && session().work().isOpen(alias)) session().work().close(alias);
    }
};

const Message kBadRange{QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณาเริ่มต้นใหม่"), QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง"),
                        Icon::Stop};

ExportFormDef caseDef() {
    ExportFormDef s;
    s.title = kCaseExportTitle;
    s.alias = QStringLiteral("excel_1");
    s.pageCaptions = {QStringLiteral("กำหนด # เลือกจัดซื้อ/จัดจ้าง เพื่อ Export F2"),
                      QStringLiteral("เลือกการเรียงลำดับ F3"),
                      QStringLiteral("แก้ไขข้อมูล และ Export จัดซื้อ/จัดจ้าง ไปเป็น Excel  F4")};
    s.guidance = QStringLiteral(
        "1. จัดซื้อ/จัดจ้างที่กำหนด # จะถูกเลือก Export เป็น Excel   2. กำหนด # ได้ 3 วิธี ได้แก่  2.1 "
        "โดยกำหนดเลือกรายการช่องด้านซ้าย  2.2 คลิกที่ตารางด้านล่าง ช่องเลือก  2.3 เคอร์เซอร์อยู่ที่ตารางช่องเลือก กด +/-");
    // Shared by the marking and the ordering page, so a change here shows on both. Each of the two
    // dates appears twice, once formatted from the date field and once from its text field ending
    // in _t.
    const std::vector<GridColumn> common = {
        dateCol("วดป ขอซื้อ/จ้าง", "d_nob"),           col("วดป ขอซื้อ/จ้าง", "d_nob_t", false, 130),
        dateCol("วดป ใบสั่งซื้อ/จ้าง", "d_buy"),         col("วดป ใบสั่งซื้อ/จ้าง", "d_buy_t", false, 130),
        col("เลขที่ใบสั่งซื้อฯ", "lagtisb1", false, 110), col("รายการ", "raykan", false, 300)};
    s.markColumns = {col("เลือก", "get1", false, 50), col("รหัสใบเสร็จ", "idno", false, 80)};
    s.markColumns.insert(s.markColumns.end(), common.begin(), common.end());
    // The order number is the one editable column of this page; users type into it to set their
    // own sequence.
    s.orderColumns = {col("เลือก", "get1", false, 50), col("เลขลำดับ", "no_order", true, 70),
                      col("รหัสใบเสร็จ", "idno", false, 80)};
    s.orderColumns.insert(s.orderColumns.end(), common.begin(), common.end());
    // The fields up to the order number are locked, while those from raykan on can be changed
    // before the export.
    s.editColumns = {col("ลำดับที่", "no", false, 60),
                     col("รหัสใบเสร็จ", "idno", false, 80),
                     col("วดป ขอซื้อ/จ้าง", "d_nob_t", false, 130),
                     col("วดป ใบสั่งซื้อ/จ้าง", "d_buy_t", false, 130),
                     col("เลขที่ใบเสั่งซื้อฯ", "lagtisb1", false, 110),
                     col("รายการ", "raykan", true, 260),
                     col("ช่วงเวลาที่ต้องจัดหา", "timein", true, 150),
                     col("งบประมาณ/แผนงาน/โครงการ", "ngan1", true, 200),
                     col("งบประมาณ/บาท", "baht1", true, 110),
                     col("นอกงบประมาณ/แผนงาน/โครงการ", "ngan2", true, 200),
                     col("นอกงบประมาณ/บาท", "baht2", true, 110),
                     col("วิธีจัดหา", "bab", true, 130),
                     col("กำหนดส่งมอบ", "n_dmob", true, 90),
                     col("เลขที่สัญญา", "lagti1", true, 110),
                     col("ผู้ขาย/ผู้รับจ้าง", "ran", true, 200),
                     col("หมายเหตุ", "note", true, 80),
                     col("เลขที่ของสัญญา", "lagti2", true, 110),
                     col("วันที่ของสัญญา", "daysanya", true, 130)};
    s.legend = {
        QStringLiteral(
            "1. รายการ  ได้จาก  รายงานขอซื้อ/จ้าง ตรงเรื่อง ...   2. ช่วงเวลาที่ต้องจัดหา  ได้จาก  รายงานขอซื้อ/จ้าง  "
            "ตรงวันที่ทำรายขอซื้อขอจ้าง ถึง กำหนดเวลาที่ต้องการใช้พัสดุ  3. งบประมาณ/แผนงาน/โครงการ และ "),
        QStringLiteral(
            "งบประมาณ/บาท  ได้จาก  โอนใบเสร็จลงทะเบียนโดยใช้เงินงบประมาณ  4. นอกงบประมาณ/แผนงาน/โครงการ และ "
            "นอกงบประมาณ/บาท  ได้จาก  โอนใบเสร็จลงทะเบียนโดยใช้เงินอื่นๆ  ที่ไม่ใช่เงินงบประมาณ"),
        QStringLiteral("5. กำหนดส่งมอบ  ได้จาก  รายงานขอซื้อ/จ้าง  ตรงกำหนดเวลาที่ต้องการใช้พัสดุ  6. เลขที่สัญญา  ได้จาก  "
                       "เลขที่ใบสั่งซื้อ/จ้าง  7. ผู้ขาย/ผู้รับจ้าง  ได้จากชื่อบริษัท/ห้าง/ร้าย  ตามใบเสร็จ  8. หมายเหตุ  ได้จาก  "),
        QStringLiteral("เลขที่ใบสั่งซื้อ/จ้าง  9. เลขที่ของสัญญา และ วันที่ของสัญญา  ได้จาก  เลขที่  และ  วันที่ของใบสั่งซื้อ/จ้าง")};
    s.orderCaptions = caseOrderCaptions();
    // The position in orderCaptions is cast straight to CaseOrder, so the captions must stand in
    // the order of the enum values.
    s.orderTag = [](int o) { return caseOrderTag(CaseOrder(o)); };
    s.nothingMarked = caseExportMessages().nothingMarked;
    s.exportCaptions = {QStringLiteral("Export เป็น Excel ตามที่ลูกค้าแนะนำ  F8"),
                        QStringLiteral("Export เป็น Excel ทุกรายการ  F9")};
    // The index is the position in exportCaptions: 0 writes the customer layout, 1 writes all
    // fields. The line form has its customer layout at 1 instead, so the two callbacks cannot be
    // swapped.
    s.exportFile = [](int i) {
        const CaseFile f = i == 0 ? CaseFile::Customer : CaseFile::All;
        if (session().message(caseExportQuestion(f)) != Answer::Ok) return;
        // The cursor is looked up at each click instead of being captured. The closing message
        // appears only for Written; for another outcome this callback says nothing more.
        if (exportCases(work(QStringLiteral("excel_1")), f) == ExportOutcome::Written)
            informWritten(caseExportDone(f), caseFileBase(f));
    };
    return s;
}

ExportFormDef lineDef() {
    ExportFormDef s;
    s.title = kLineExportTitle;
    s.alias = QStringLiteral("excel_2");
    s.pageCaptions = {QStringLiteral("กำหนด # เลือกรายการในจัดซื้อ/จัดจ้าง เพื่อ Export F2"),
                      QStringLiteral("เลือกการเรียงลำดับ F3"),
                      QStringLiteral("แก้ไขข้อมูล และ Export รายการในจัดซื้อ/จัดจ้าง ไปเป็น Excel  F4")};
    s.guidance = QStringLiteral(
        "1. รายการในจัดซื้อ/จัดจ้างที่กำหนด # จะ Export เป็น Excel   2. กำหนด # ได้ 3 วิธี ได้แก่  2.1 "
        "โดยกำหนดเลือกรายการช่องด้านซ้าย  2.2 คลิกที่ตารางด้านล่าง ช่องเลือก  2.3 เคอร์เซอร์อยู่ที่ตารางช่องเลือก กด +/-");
    // One list serves all three pages. The editable flags set here count for the editing page
    // alone, since the other two take their columns through readOnly().
    const std::vector<GridColumn> lines = {
        col("รหัสใบเสร็จ", "idno", false, 80),   col("ลำดับที่", "order", false, 60),
        col("รายการ", "raykan", true, 220),    col("จำนวนหน่วย", "unit", true, 90),
        col("ชื่อหน่วย", "nameunit", true, 70),   col("ราคาต่อหน่วย", "perunit", true, 90),
        col("ราคารวม", "total_sum", true, 90), col("โอนลงทะเบียน", "trantabian", true, 130),
        col("ทะเบียน", "tabian", true, 130),    col("ประเภท", "type", true, 150),
        col("ชนิด", "chanit", true, 150),       col("เล่มที่", "bookno", true, 70),
        col("เลขที่", "lagti", true, 70),        col("เลขที่ใบเบิก", "no_jay", true, 90),
        col("อัตราภาษี", "pasee", true, 60),     col("การคิดภาษี", "kidpasee", true, 140),
        col("ชื่อผู้เบิก", "name_berg", true, 160), col("วันที่เบิก", "day_berg", true, 120),
        col("ประเภทเงิน", "ngob", true, 130),   col("หน่วยงานรับผิดชอบ", "place", true, 110),
        col("วิธีการได้มา", "dyma", true, 200),   col("ชื่อผู้ขาย/รับจ้าง/บริจาค", "ran", true, 200),
        col("วันที่ตรวจรับ", "day_rub", true, 120)};
    // Takes the vector by value, so clearing the flags leaves the original list editable for
    // editColumns.
    auto readOnly = [](std::vector<GridColumn> v) {
        for (GridColumn& c : v)
            c.editable = false;
        return v;
    };
    s.markColumns = {col("เลือก", "get1", false, 50)};
    for (const GridColumn& c : readOnly(lines))
        s.markColumns.push_back(c);
    // Added outside readOnly(), which is why the order number can still be typed while the line
    // fields beside it are locked.
    s.orderColumns = {col("เลือก", "get1", false, 50), col("เลขลำดับ", "no_order", true, 70)};
    for (const GridColumn& c : readOnly(lines))
        s.orderColumns.push_back(c);
    s.editColumns = lines;
    s.legend = {QStringLiteral("ชื่อฟิลด์ที่ Export เป็น Excel ได้แก่ IDNO=รหัสใบเสร็จ / ORDER=ลำดับที่ / RAYKAN=รายการ / "
                               "UNIT=จำนวนหน่วย / NAMEUNIT=ชื่อหน่วย / PERUNIT=ราคาต่อหน่วย / "),
                QStringLiteral(
                    "TOTAL_SUM=ราคารวม / TRANTABIAN=โอนลงทะเบียน / TABIAN=ทะเบียน / TYPE=ประเภท / CHANIT=ชนิด / "
                    "BOOKNO=เล่มที่ / LAGTI=เลขที่ / NO_JAY=เลขที่ใบเบิก /"),
                QStringLiteral("PASEE=อัตราภาษี / KIDPASEE=การคิดภาษี / NAME_BERG=ชื่อผู้เบิก / DAY_BERG=วันที่เบิก / "
                               "NGOB=ประเภทเงิน / PLACE=หน่วยงานรับผิดชอบ / DYMA=วิธีการได้มา / "),
                QStringLiteral("RAN=ชื่อผู้ขาย-รับจ้าง-บริจาค / DAYRUB=วันที่ตรวจรับ")};
    s.orderCaptions = lineOrderCaptions();
    s.orderTag = [](int o) { return lineOrderTag(LineOrder(o)); };
    s.nothingMarked = lineExportMessages().nothingMarked;
    s.exportCaptions = {QStringLiteral("Export เป็น Excel ตามข้อมูลด้านบน  F8"),
                        QStringLiteral("Export เป็น Excel ตามที่ลูกค้าแนะนำ  F9")};
    // Index 0 writes the layout of the editing page and 1 the customer layout, matching the order
    // of exportCaptions. An answer other than Ok ends the call before anything is written.
    s.exportFile = [](int i) {
        const LineFile f = i == 0 ? LineFile::Page : LineFile::Customer;
        if (session().message(lineExportQuestion(f)) != Answer::Ok) return;
        if (exportLines(work(QStringLiteral("excel_2")), f) == ExportOutcome::Written)
            informWritten(lineExportDone(f), lineFileBase(f));
    };
    return s;
}

// The case list's button: Cancel nothing; Yes a fresh copy after two confirmations; No the copy of
// the last time. True when the form is to open on the table.
template <class Messages, class Copy> bool startExport(const Messages& m, db::Cursor& table, Copy copy) {
    Session& s = session();
    const Answer a = s.message(m.start);
    if (a == Answer::Cancel) return false;
    // The reuse path does not look at master1 at all, so an earlier copy can be opened even when
    // the case list is empty. An empty table means there is no earlier copy: the user is told and
    // the form stays closed.
    if (a == Answer::No) {
        table.revert();
        if (table.count() == 0) {
            s.message(m.nothingCopied);
            return false;
        }
        return true;
    }
    // Tested only for a fresh copy, and before the two confirmations, so that nobody confirms a
    // copy with no source rows.
    if (s.work()[QStringLiteral("master1")].reccount() == 0) {
        s.message(m.noCase);
        return false;
    }
    // The second question is asked only after Ok to the first, and copy() runs only after Ok to
    // both.
    if (s.message(m.confirm) != Answer::Ok || s.message(m.confirmAgain) != Answer::Ok) return false;
    return copy();
}

} // namespace

fexport1::fexport1(QWidget* parent) : ExportForm(caseDef(), parent) {
    auto* v = new QVBoxLayout(optionsArea());
    v->setContentsMargins(0, 0, 0, 0);
    group_ = new QButtonGroup(this);
    // An exclusive group refuses to uncheck its checked button, and rest() has to clear all four.
    // choose() therefore keeps the single choice itself.
    group_->setExclusive(false);
    const char* captions[] = {"รายงานขอซื้อ/ขอจ้าง เดือน", "รายงานขอซื้อ/ขอจ้าง ช่วงวันเดือนปี ถึง วันเดือนปี",
                              "ใบสั่งซื้อ/สั่งจ้าง เดือน", "ใบสั่งซื้อ/ขอจ้าง ช่วงวันเดือนปี ถึง วันเดือนปี"};
    for (int i = 0; i < 4; ++i) {
        options_[size_t(i)] = new QRadioButton(QString::fromUtf8(captions[i]), optionsArea());
        group_->addButton(options_[size_t(i)]);
        v->addWidget(options_[size_t(i)]);
        onClick(options_[size_t(i)], [this, i] { choose(i); });
    }
    monthLabel_ = new lbitem(QStringLiteral("กำหนด  #  ให้แก่ เดือน"), optionsArea());
    v->addWidget(monthLabel_);
    monthRow_ = new QWidget(optionsArea());
    auto* mg = new QGridLayout(monthRow_);
    mg->setContentsMargins(0, 0, 0, 0);
    const char* names[] = {"ต.ค.", "พ.ย.", "ธ.ค.", "ม.ค.", "ก.พ.", "มี.ค.", "เม.ย.",
                           "พ.ค.", "มิ.ย.", "ก.ค.", "ส.ค.", "ก.ย.", "ยกเลิก"};
    for (int i = 0; i < 13; ++i) {
        months_[size_t(i)] = new cdprint(QString::fromUtf8(names[i]), monthRow_);
        mg->addWidget(months_[size_t(i)], i / 4, i % 4);
        // The buttons follow the fiscal year from October: i = 0 gives 10, i = 2 gives 12, i = 3
        // gives 1 and i = 11 gives 9. The value worked out for the cancel button, i = 12, is not
        // used.
        const int month = i < 3 ? 10 + i : i - 2;
        onClick(months_[size_t(i)], [this, i, month] {
            // Marking must come before rest(), which resets option_; field() would then answer
            // Request even for an order option. The cancel button skips the marking and just
            // rests.
            if (i < 12) markMonth(table(), field(), month);
            rest();
        });
    }
    v->addWidget(monthRow_);
    rangeRow_ = new QWidget(optionsArea());
    auto* rg = new QGridLayout(rangeRow_);
    rg->setContentsMargins(0, 0, 0, 0);
    rangeLabel_ = new lbitem(QStringLiteral("กำหนด  #  ให้แก่ ช่วง"), rangeRow_);
    from_ = new RangeBox(rangeRow_);
    rangeTo_ = new lbitem(QStringLiteral("ถึง"), rangeRow_);
    to_ = new RangeBox(rangeRow_);
    for (RangeBox* b : {from_, to_})
        b->setFixedWidth(140);
    rg->addWidget(rangeLabel_, 0, 0, 1, 3);
    rg->addWidget(from_, 1, 0);
    rg->addWidget(rangeTo_, 1, 1);
    rg->addWidget(to_, 1, 2);
    v->addWidget(rangeRow_);
    hint_ = new lbitem(QStringLiteral("ยกเลิก คีย์วันที่เป็น 00"), optionsArea());
    v->addWidget(hint_);
    // A text that gives no date ends the whole marking with a message. A good one is put into both
    // boxes, so the range starts as a single day and the user changes the end only if needed.
    from_->left = [this](const QString& typed) {
        const std::optional<QDate> d = typedDate(typed);
        if (!d) {
            session().message(kBadRange);
            rest();
            return;
        }
        from_->show(*d);
        to_->show(*d);
        to_->setFocus(Qt::OtherFocusReason);
    };
    to_->left = [this](const QString& typed) {
        const std::optional<QDate> d = typedDate(typed);
        if (!d) {
            session().message(kBadRange);
            rest();
            return;
        }
        to_->show(*d);
        // from_->date is the start accepted earlier. It has to be used before rest(), which
        // overwrites the dates of both boxes and the chosen option.
        markRange(table(), field(), from_->date, *d);
        rest();
    };
    // Must stay last, since it touches the controls created above; it puts the form in the same
    // state as after a finished marking.
    rest();
}

QLineEdit* fexport1::fromBox() const {
    // Converting to QLineEdit needs the full RangeBox class, which is defined in this source file,
    // so the accessor cannot be inline in the header.
    return from_;
}
QLineEdit* fexport1::toBox() const {
    return to_;
}

DateField fexport1::field() const {
    // Options 0 and 1 work on the request date, 2 and 3 on the order date. At rest option_ is -1,
    // which also gives Request.
    return option_ >= 2 ? DateField::Order : DateField::Request;
}

void fexport1::choose(int option) {
    option_ = option;
    for (int i = 0; i < 4; ++i)
        options_[size_t(i)]->setChecked(i == option);
    // Even options mark by month and odd ones by range, so exactly one of the two rows is visible.
    // The captions in the constructor must keep this alternation.
    const bool month = option == 0 || option == 2;
    monthLabel_->setVisible(month);
    monthRow_->setVisible(month);
    rangeRow_->setVisible(!month);
    hint_->setVisible(!month);
    // All four stay locked until rest(), so the option cannot change under a marking that is half
    // entered.
    for (QRadioButton* o : options_)
        o->setEnabled(false);
    setMarking(true);
    if (month)
        months_[0]->setFocus(Qt::OtherFocusReason);
    else
        from_->setFocus(Qt::OtherFocusReason);
}

// Both the starting state and the end of each marking, whether done, cancelled or refused.
// Handlers must finish using option_ and the box dates before calling it.
void fexport1::rest() {
    option_ = -1;
    for (QRadioButton* o : options_) {
        o->setChecked(false);
        o->setEnabled(true);
    }
    monthLabel_->hide();
    monthRow_->hide();
    rangeRow_->hide();
    hint_->hide();
    // Every date box holds the request date of the first row in use.
    db::Cursor& c = table();
    c.revert();
    // A second cursor on the same table finds the first row, so the lookup does not move the
    // cursor returned by table(). With no rows the date stays null, and the boxes then open empty
    // for typing.
    db::Cursor first(c.table().database().table(c.def()));
    const QDate d = first.top() ? first.date(QStringLiteral("d_nob")) : QDate();
    from_->show(d);
    to_->show(d);
    setMarking(false);
    marked();
}

fexport2::fexport2(QWidget* parent) : ExportForm(lineDef(), parent) {
    auto* v = new QVBoxLayout(optionsArea());
    v->setContentsMargins(0, 0, 0, 0);
    auto* groups = new QButtonGroup(this);
    const char* first[] = {"โอนลงทะเบียน", "ทะเบียน"};
    auto* top = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        groups_[size_t(i)] = new QRadioButton(QString::fromUtf8(first[i]), optionsArea());
        groups->addButton(groups_[size_t(i)]);
        top->addWidget(groups_[size_t(i)]);
        onClick(groups_[size_t(i)], [this, i] { show(i); });
    }
    v->addLayout(top);
    label_ = new lbitem(QStringLiteral("กำหนด  #  ให้แก่"), optionsArea());
    v->addWidget(label_);
    const char* second[] = {"โอนลงทะเบียนแล้ว", "ยังไม่ได้โอนลงทะเบียน", "ยกเลิก",
                            "บัญชีวัสดุสิ้นเปลือง",  "ทะเบียนครุภันฑ์",       "ว่าง (เกิดจากซ่อมครุภัณฑ์เก่า/จ้างเหมา)",
                            "ยกเลิก"};
    // Runs parallel to the captions above, index by index. The empty entries at 2 and 6 are the
    // two cancel buttons, so adding a choice means changing both arrays and the loop bounds below.
    const std::optional<LineGroup> marks[] = {
        LineGroup::Posted,   LineGroup::NotPosted, std::nullopt, LineGroup::Consumables,
        LineGroup::Durables, LineGroup::Uncoded,   std::nullopt};
    for (int r = 0; r < 2; ++r) {
        rows_[size_t(r)] = new QWidget(optionsArea());
        auto* rl = new QVBoxLayout(rows_[size_t(r)]);
        rl->setContentsMargins(12, 0, 0, 0);
        auto* g = new QButtonGroup(this);
        // Row 0 takes choices 0 to 2 and row 1 takes choices 3 to 6.
        for (int i = r == 0 ? 0 : 3; i < (r == 0 ? 3 : 7); ++i) {
            choices_[size_t(i)] = new QRadioButton(QString::fromUtf8(second[i]), rows_[size_t(r)]);
            g->addButton(choices_[size_t(i)]);
            rl->addWidget(choices_[size_t(i)]);
            // Copied into the lambda because the marks array is gone once the constructor returns.
            const std::optional<LineGroup> mark = marks[i];
            onClick(choices_[size_t(i)], [this, mark] {
                // Cancel has no group and changes no row, but it still closes the choices and
                // calls marked() like the others.
                if (mark) markWhere(table(), lineGroupFilter(*mark));
                show(-1);
                marked();
            });
        }
        v->addWidget(rows_[size_t(r)]);
    }
    show(-1);
}

void fexport2::show(int group) {
    label_->setVisible(group >= 0);
    // Group 0 or 1 shows its own row; -1 matches neither, so both rows and the label are hidden.
    for (int r = 0; r < 2; ++r)
        rows_[size_t(r)]->setVisible(r == group);
    for (QRadioButton* c : choices_) {
        c->setAutoExclusive(false);
        c->setChecked(false);
        c->setAutoExclusive(true);
    }
}

void openFexport1() {
    // Declared before the form, so it is destroyed after it: the table closes only once the form
    // that uses it is gone. An early return closes it as well.
    WorkTable t(data::excel_1());
    db::Cursor& excel1 = work(t.alias);
    // Capturing by reference is fine here because startExport() calls the lambda before it
    // returns. The lambda runs only for a confirmed fresh copy.
    const bool open = startExport(caseExportMessages(), excel1, [&excel1] {
        db::Cursor& m = work(QStringLiteral("master1"));
        return copyCases(m.table(), excel1.table());
    });
    if (!open) return;
    // The copy is written through the table, so the cursor is refreshed and put on the first row
    // before the form is built on it.
    excel1.refresh();
    excel1.top();
    fexport1 f;
    f.exec();
}

void openFexport2() {
    WorkTable t(data::excel_2());
    db::Cursor& excel2 = work(t.alias);
    const bool open = startExport(lineExportMessages(), excel2, [&excel2] {
        Session& s = session();
        qint64 copied = 0;
        // A failed copy returns before the count is looked at, so the message about missing lines
        // is kept for a copy that worked but found none.
        if (!copyLines(work(QStringLiteral("master1")).table(), work(QStringLiteral("master2")).table(),
                       excel2.table(), &copied))
            return false;
        // Cases can exist without lines, which the test of master1 in startExport() does not
        // notice. The form then stays closed instead of opening on an empty table.
        if (copied == 0) {
            s.message(lineExportMessages().noLines);
            return false;
        }
        return true;
    });
    if (!open) return;
    excel2.top();
    fexport2 f;
    // Blocks until the user closes the form; after that the form is destroyed first and the work
    // table closed second.
    f.exec();
}

} // namespace mrv::registers

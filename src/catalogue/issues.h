#pragma once
// The issue lists of the account view without their windows: what the consumables accounts issued
// to one department (ftb115) or one person (ftb121) in the chosen year, of the account's kind or of
// all kinds, with the total issued, printed through repd301. Both work on the account snapshot
// (which holds every movement of the year) and never touch typd12; closing one puts tpd12tmp back
// on the account's kind in account order.
#include "catalogue/accountview.h"
#include "catalogue/scan.h"

#include "core/printlayout.h"
#include "core/services.h"
#include "db/decimal.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace mrv::catalogue {

enum class ReceiverKind { Department, Person };

constexpr int kIssueRowsPerPage = 39;
constexpr int kDepartmentScanWidth = 3;

class IssueList {
public:
    // Set up for the receiver row the working set's kgroup (or namebu) stands on.
    explicit IssueList(ReceiverKind kind);
    ~IssueList();
    IssueList(const IssueList&) = delete;
    IssueList& operator=(const IssueList&) = delete;

    ReceiverKind receiverKind() const { return kind_; }
    QString caption() const;
    const std::vector<GridColumn>& columns() const;
    db::Cursor& rows() const;

    struct KindBoxes {
        qint64 typeNumber = 0, kindNumber = 0;
        QString typeName, kindName;
    };
    const KindBoxes& kindBoxes() const { return kindBoxes_; }
    // The total issued of the account's kind to the receiver: shown only in the one-kind mode.
    const Decimal& total() const { return total_; }
    struct ReceiverBoxes {
        qint64 id = 0;
        QString shortName;  // department
        QString rank, name; // person
    };
    const ReceiverBoxes& receiver() const { return receiver_; }

    bool allKinds() const { return allKinds_; }
    // F4 and F5: the list of all kinds, or of the account's kind, from its first row. The total is
    // not worked out again.
    void showAllKinds();
    void showOneKind();

    // The list set up again for the receiver row now current (first row when past the end): the
    // one-kind mode, the boxes, dta(37), the rows from the first, the total. The department chooser
    // calls it when the picker chose a row; the person chooser whatever the picker answered.
    void setUp();
    // Before the person picker: its buffer dta(45) blank.
    void beforePersonPicker();

    // --- the barcode search of a department (F12; ftb115 only)
    bool canScan() const { return kind_ == ReceiverKind::Department; }
    void startScan();
    bool scanning() const { return scanning_; }
    ScanPair& scanBoxes() { return pair_; }
    struct ScanStep {
        bool ended = false; // an entry of one "0": everything enabled again, the focus on the grid
        bool found = false; // a department with that barcode: the list set up for it
    };
    ScanStep scanned(const QString& typed, bool full);

    // A cell left: only "จ่ายให้" and "เลขที่เอกสาร" are written (into the snapshot).
    bool cellLeft(const QString& field, const db::Value& value);
    QString dateTip() const;

    // F9: the question, then the print of repd301: one page of 39 rows from the grid's current row
    // (OK), or every row from the first (Cancel).
    Message printQuestion() const;
    bool print(Answer answer, PrintTarget target, const QString& pdfFile = {});

    struct Screen {
        QString modeLabel, allKindsOption, oneKindOption, typeLabel, kindLabel, totalLabel, receiverLabel,
            receiverTip, rankTip, nameTip, chooserTip, scanTip, scanHint, scanBoxTip, printButton,
            closeButton;
        QStringList notes;
    };
    Screen screen() const;

private:
    db::Filter receiverFilter() const;
    void applyFilter();

    ReceiverKind kind_;
    KindBoxes kindBoxes_;
    ReceiverBoxes receiver_;
    Decimal total_;
    bool allKinds_ = false;
    bool scanning_ = false;
    ScanPair pair_;
};

// How a 3-character entry of the department scan reads: blank, an end ("0" and two blanks in any
// order) or a barcode to look up.
ScanEntry readDepartmentScan(const QString& typed);

} // namespace mrv::catalogue

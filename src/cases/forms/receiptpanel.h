#pragma once
// The receipt of a case shown read-only, as the case viewer f2a and the copy's source fbi112 show
// it: the kind and method line, the posting line, the vendor and the receipt's book, number and
// date, the VAT rate and mode, the reference-price source, the lines in the grid of the VAT mode,
// the pointed line's transfer code and the totals of the VAT mode. It writes nothing; the form
// that holds it says when to show what (CaseView, cases/caseview.h).
#include "cases/caseview.h"

#include <QAbstractItemView>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mrv {
class MasterGrid;
class MoneyBox;
} // namespace mrv

namespace mrv::db {
class Cursor;
}

namespace mrv::cases {

// How a cell that takes typing is entered: by typing into it, a double click or F2, never by the
// pointer merely arriving on it (a reload of the grid would open an editor behind the user's back).
inline constexpr QAbstractItemView::EditTriggers kTypingTriggers =
    QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed;

class ReceiptPanel : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // The grid's column headers in a VAT mode.
        std::function<QStringList(int vatMode)> headers;
        // A heading over the grid ("รายการในรหัสใบเสร็จที่เลือก"); none when empty.
        QString gridHeading;
        // The labels "ราคา/หน่วย" and "จำนวนเงินรวม" over the price columns.
        bool priceLabels = false;
        // Fields whose cells take typing (the posting forms' issue quantity, life and note); the
        // grid hands an edited cell over with MasterGrid::cellEdited.
        QStringList editable = {};
        // With `priceLabels`: the captions over the four price columns in their order (reference
        // unit price, reference amount, unit price, amount), each over as many columns as it
        // spans, an empty one over nothing; none given: "ราคา/หน่วย" and "จำนวนเงินรวม" over both
        // pairs.
        struct PriceCaption {
            QString text;
            int columns = 1;
        };
        std::vector<PriceCaption> priceCaptions = {};
        // The total rows' captions run on in a leader of dots up to their amounts.
        bool dottedTotals = false;
    };
    ReceiptPanel(db::Cursor& master2, Options options, QWidget* parent = nullptr);

    // Everything from the view, the grid of its VAT mode shown and read again on master2's line.
    void showView(const CaseView& v);
    // Only the pointed line's transfer code (after a click in the grid).
    void showPointed(const PointedLine& p);

    // The grid of the VAT mode shown, and the one of a mode.
    MasterGrid* grid() const;
    MasterGrid* grid(int vatMode) const;
    QLabel* kindLine() const { return kindLine_; }
    QLabel* postingLine() const { return posting_; }
    enum HeaderBox { Vendor, Address, Phone, Book, Number, Date };
    QLineEdit* headerBox(HeaderBox b) const { return header_[size_t(b)]; }
    QLineEdit* vatRateBox() const { return rate_; }
    QRadioButton* vatChoice(int vatMode) const { return vatMode == kVatInside ? inside_ : onTop_; }
    QPushButton* priceButton() const { return price_; }
    QLabel* priceLabel() const { return priceLabel_; }
    QPushButton* lifeButton() const { return life_; }
    // 0 register digit, 1 type code, 2 kind code, 3 register name, 4 type name, 5 kind name.
    QLineEdit* codeBox(int i) const { return code_[size_t(i)]; }
    // Rows 0 value, 1 VAT, 2 total; the receipt's column or the reference prices'.
    MoneyBox* total(int row, bool reference) const { return (reference ? refTotals_ : totals_)[size_t(row)]; }

signals:
    // The focus entered a cell of the grid.
    void gridEntered();
    // The user moved the grid's pointer to a line; master2 stands on it.
    void linePointed(qint64 recno);

private:
    QWidget* makeGrid(db::Cursor& master2, int vatMode, const Options& o);

    QLabel *kindLine_, *posting_;
    std::array<QLineEdit*, 6> header_{};
    QLineEdit* rate_;
    QRadioButton *inside_, *onTop_;
    QPushButton *price_, *life_;
    QLabel* priceLabel_;
    std::array<MasterGrid*, 2> grids_{};
    std::array<QWidget*, 2> gridPages_{};
    std::array<QLineEdit*, 6> code_{};
    std::array<MoneyBox*, 3> totals_{}, refTotals_{};
    int shownMode_ = kVatOnTop;
    bool filling_ = false;
};

} // namespace mrv::cases

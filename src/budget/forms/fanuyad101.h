#pragma once
// The memo asking leave to carry out a project: two pages of boxes filled in on the screen and
// printed with reanuyad (form and data, or the form alone). Nothing is stored; closing forgets it
// all. Menu code 401:
//     budget::openFanuyad101();
#include "budget/request.h"
#include "core/printlayout.h"
#include "ui/form.h"

#include <array>
#include <map>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace mrv {
class DateBox;
class MoneyBox;
class PageFrame;
class txtdata;
} // namespace mrv

namespace mrv::budget {

void openFanuyad101();

namespace ui {

class fanuyad101 : public Form {
    Q_OBJECT
public:
    enum Page { First = 0, Second = 1 };
    enum Text {
        Office,
        Number,
        NumberYear,
        Addressee,
        Section,
        ProjectName,
        Purpose,
        OtherMoney,
        Project2,
        RequesterRank,
        RequesterName,
        RequesterPosition,
        PlannerRank,
        PlannerName,
        FinancierRank,
        FinancierName,
        Reason,
        ExecutiveRank,
        ExecutiveName,
        Position1,
        Position2
    };
    enum Option { Money, EstimateOf, Planning, Finance, Decision, Emblem };
    enum Picker { AddresseePicker, RequesterPicker, PlannerPicker, FinancierPicker, ExecutivePicker };

    explicit fanuyad101(QWidget* parent = nullptr);

    PageFrame* pages() const { return pages_; }
    txtdata* box(Text t) const { return texts_.at(t); }
    MoneyBox* amount(AmountBox b) const { return amounts_.at(b); }
    MoneyBox* remainingBox() const { return remaining_; }
    MoneyBox* approveBox() const { return approve_; }
    MoneyBox* remaining2Box() const { return remaining2_; }
    DateBox* dateBox() const { return date_; }
    QRadioButton* option(Option o, int n) const { return options_[size_t(o)][size_t(n - 1)]; }
    QPushButton* officeButton(OfficeLine l) const { return office_[size_t(l)]; }
    QPushButton* pickerButton(Picker p) const { return pickers_[size_t(p)]; }
    QPushButton* todayButton() const { return today_; }
    QLabel* reasonLabel() const { return reasonLabel_; }
    QPushButton* formAndDataButton() const { return formAndData_; }
    QPushButton* formOnlyButton() const { return formOnly_; }
    QPushButton* closeButton() const { return close_; }

    const RequestAmounts& amounts() const { return request_.amounts; }
    // The memo as the screen holds it.
    Request request() const;
    // Prints with print mode 2 (form and data) or 3 (form only); false when nothing printed, also
    // while an amount box holds a refused amount.
    bool print(int printMode, PrintTarget target = PrintTarget::Preview, const QString& pdfFile = {});

private:
    QWidget* makeFirstPage();
    QWidget* makeSecondPage();
    txtdata* text(Text t, int width, int pixels, QWidget* parent);
    MoneyBox* money(AmountBox b, QWidget* parent);
    QWidget* options(Option o, const QStringList& captions, QWidget* parent);
    QPushButton* picker(Picker p, QWidget* parent);
    void amountLeft(AmountBox b);
    void showAmounts();
    void pick(Picker p);
    void decide(int decision);

    Request request_;
    MoneyBox* refused_ = nullptr; // the box holding an amount that was refused
    QString projectAtEntry_;

    PageFrame* pages_ = nullptr;
    std::map<Text, txtdata*> texts_;
    std::map<AmountBox, MoneyBox*> amounts_;
    MoneyBox *remaining_ = nullptr, *approve_ = nullptr, *remaining2_ = nullptr;
    DateBox* date_ = nullptr;
    std::array<std::array<QRadioButton*, 5>, 6> options_{};
    std::array<QButtonGroup*, 6> groups_{};
    std::array<QPushButton*, 3> office_{};
    std::array<QPushButton*, 5> pickers_{};
    QPushButton* today_ = nullptr;
    QLabel* reasonLabel_ = nullptr;
    QPushButton *formAndData_ = nullptr, *formOnly_ = nullptr, *close_ = nullptr;
};

} // namespace ui

} // namespace mrv::budget

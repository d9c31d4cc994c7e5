#pragma once
// The rules of the case list fbi101 that need no widget: its title, the controls a year without
// cases disables, and the new-case panel (what each choice shows, sets and explains).
#include "cases/newcase.h"

#include <QString>

#include <array>

namespace mrv::cases {

QString caseListTitle(const QString& yy);

// F3, F6, F9 and F11 need a case in the year.
struct OldCaseControls {
    bool enabled = false;
    QString chooseTip;  // F3, F9, F11
    QString summaryTip; // F6
};
OldCaseControls oldCaseControls(qint64 casesInYear);

// The hub a case opens on, chosen, new or copied: the requisition hub for a requisition.
QString hubOf(const QString& typebj);

// The new-case panel: idle, a new receipt (F4) or a new requisition (F5).
class NewCasePanel {
public:
    enum class Mode { Idle, Receipt, Requisition };
    using Explanation = std::array<QString, 3>;

    inline static const QString kHeading = QStringLiteral("จัดทำรายการใหม่");

    // F4 and F5 with the id the year's counter gives now (kept as the id shown).
    void startReceipt(qint64 shownId);
    void startRequisition(qint64 shownId);
    void reset() { *this = NewCasePanel(); }

    void chooseKind(Kind k);
    void chooseCharacter(Character c);
    void chooseMethod(Method m);
    void setKindName(const QString& t) { kindName_ = t; }
    void setMethodName(const QString& t) { methodName_ = t; }

    Mode mode() const { return mode_; }
    qint64 shownId() const { return shownId_; }
    QString idLabel() const; // "รหัสใบเสร็จใหม่ " / "รหัสใบเบิกใหม่ "
    bool okEnabled() const { return mode_ != Mode::Idle; } // "ตกลง F12"

    std::optional<Kind> kind() const { return kind_; }
    std::optional<Character> character() const { return character_; }
    std::optional<Method> method() const { return method_; }
    bool kindsShown() const { return mode_ == Mode::Receipt; }
    bool charactersShown() const { return mode_ == Mode::Receipt && charactersShown_; }
    bool methodsShown() const { return mode_ == Mode::Receipt && methodsShown_; }
    bool repairEnabled() const { return repairEnabled_; }
    QString newCharacterCaption() const; // "ซื้อของใหม่" for a purchase, else "จ้างทำของใหม่"
    inline static const QString kRepairCaption = QStringLiteral("ซ่อมครุภัณฑ์เก่า/จ้างเหมา");
    bool kindNameShown() const { return kindsShown() && kind_ == Kind::Other; }
    bool methodNameShown() const { return methodsShown() && method_ == Method::Other; }
    const Explanation& explanation() const { return explanation_; }

    // What the creation takes: the requisition, or the receipt as chosen.
    NewCaseChoice choice() const;

private:
    void start(Mode m, qint64 shownId);

    Mode mode_ = Mode::Idle;
    qint64 shownId_ = 0;
    std::optional<Kind> kind_;
    std::optional<Character> character_;
    std::optional<Method> method_;
    bool charactersShown_ = true, methodsShown_ = true, repairEnabled_ = true;
    QString kindName_, methodName_;
    Explanation explanation_;
};

} // namespace mrv::cases

#pragma once
// The hub's buttons as data and their decision tables: the fixed function-key buttons, the five
// pages of document buttons, gate A, gate B, the receipt check, the slip check and the states of
// F4 and F5 (the account F4 builds, and its refusals, are the catalogue's: catalogue/snapshot.h).
// The board opens a form by its name through the registry of forms; a form that is not registered
// (its subsystem not built yet) has its button shown and disabled.
#include "cases/caserow.h"
#include "cases/notice.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace mrv::cases {

// --- fixed buttons

enum class HubKey { F2, F3, F12, F6, F4, F5, F7, F8, Esc };
QString fixedCaption(HubKey k); // F4's caption follows the pointed line: see f4f5State
inline const QString kF7Tip = QStringLiteral("แสดง/เพิ่ม/ลบ/แก้ไข/พิมพ์ ทะเบียน/ประเภท/ชนิด");
inline const QString kF8Tip = QStringLiteral("แสดง/เพิ่ม/ลบ/แก้ไข/พิมพ์ ทะเบียนทรัพย์สิน");

struct ButtonState {
    bool enabled = true;
    QString tooltip; // empty: no tooltip
    friend bool operator==(const ButtonState&, const ButtonState&) = default;
};

// F2, the receipt editor: only while the case is not posted.
ButtonState f2State(bool posted);

// F4 and F5 by the pointed line (codeown, blank for an explanation line) and the posting state.
struct F4F5 {
    QString f4Caption;
    ButtonState f4, f5;
};
F4F5 f4f5State(int orderline, const QString& codeown, bool posted);

// F12: the withdrawal of a posted receipt, else the posting.
QString f12Form(bool posted);

// --- the board

enum class Gate {
    A,         // refuses donation and other cases
    B,         // gate A, and refuses a case without lines
    Posted,    // the requisition slips: the case must be posted
    GuardOnly, // quotation and other documents
};
enum class Tip { None, T1, T2, T3, T4, T5, T6 };
QString tipText(Tip t);

struct BoardButton {
    int page = 1;   // 1 purchase, 2 purchase up to 50,000 baht, 3 hire, 4 both
    int number = 1; // on its page, from 1
    QString caption;
    QString form;
    Gate gate = Gate::A;
    Tip tip = Tip::None;
    QChar letter() const; // Ctrl+letter: the n-th of A..V without J
};

// Every button of pages 1 to 4, page by page in order.
const std::vector<BoardButton>& boardButtons();
// The button of a page pressed by Ctrl+letter; nullptr for none (Ctrl+J, page 5, a letter past the
// page's last button).
const BoardButton* buttonOfKey(int page, QChar letter);

constexpr int kAdvicePage = 5;
QString pageCaption(int page);
// The label lines beside a page's buttons (pages 1 to 3 invite the user to point at the buttons).
QStringList pageLabels(int page);
// Pages 1 and 2 are a purchase's, page 3 a hire's; a donation or other case leaves them enabled
// (the gates refuse it). Page 4 and the advice page are always enabled.
bool pageEnabled(int page, const QString& typebj);
// The page a case opens on: 3 for a hire, else 1.
int firstPage(const QString& typebj);

// Whether a form can be opened at all (its subsystem registered it).
using FormAvailable = std::function<bool(const QString& form)>;
bool buttonEnabled(const BoardButton& b, const QString& typebj, const FormAvailable& available);

// --- the checks, after the guard; nothing when the form may open

inline const Notice kNotProcurement{QStringLiteral("รายงานนี้ไม่ใช่ การจัดซื้อ/จัดจ้าง ไม่สามารถทำงานได้"),
                                    QStringLiteral("ทำงานไม่ได้")};
inline const Notice kNoLines{QStringLiteral("เลือกไม่ได้ เพราะยังไม่มีรายการในใบเสร็จ"),
                             QStringLiteral("ยังไม่มีรายการในใบเสร็จ")};
inline const Notice kReceiptIncomplete{
    QStringLiteral("        บริษัท/ห้าง/ร้าน , ที่อยู่ และ/หรือ รายการในใบเสร็จ ยังเป็นว่างหรือไม่มี กรุณากำหนดให้เรียบร้อย"),
    QStringLiteral("ข้อมูลยังไม่ถูกต้อง")};
inline const Notice kSlipNotPosted{QStringLiteral("ทำใบเบิกพัสดุไม่ได้ เพราะยังไม่ได้โอนลงทะเบียน"),
                                   QStringLiteral("ทำใบเบิกพัสดุไม่ได้")};

std::optional<Notice> gateA(const CaseRow& c);
std::optional<Notice> gateB(const CaseRow& c);
// The check of a board button by its gate.
std::optional<Notice> check(Gate g, const CaseRow& c);
// F12 and F6: vendor, address and lines must be there.
std::optional<Notice> receiptCheck(const CaseRow& c);

// F5: the asset register's key of a line, the case id in 6 digits and the line number in 5.
QString assetLink(qint64 idno, qint64 lineOrder);

} // namespace mrv::cases

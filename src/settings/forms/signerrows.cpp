/*
 * Builds four rows of tick, rank, name and position from the given defaults and hands their
 * current content back as plain values. The first two rows also get a button that sends the row
 * through the person buffer and the signer picker. Rows are counted from 0 inside the arrays but
 * from 1 in the methods that take a row number.
 */
#include "settings/forms/signerrows.h"

#include "core/errorhandler.h"
#include "core/session.h"
#include "settings/forms/picker.h"
#include "ui/zkclass.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QStyle>

namespace mrv::settings {

SignerRows::SignerRows(const std::array<SummarySigner, 4>& defaults, QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int r = 0; r < 4; ++r) {
        Row& row = rows_[size_t(r)];
        const SummarySigner& d = defaults[size_t(r)];
        row.tick = new QCheckBox(QStringLiteral("พิมพ์ลงชื่อ"), this);
        row.tick->setChecked(d.ticked);
        row.rank = new txtdata(this);
        // The masks of 30, 60 and 60 characters match the widths the defaults are padded to below.
        row.rank->setMask(QString(30, QLatin1Char('X')));
        row.rank->setToolTip(QStringLiteral("ยศ เช่น ว่าที่ร้อยตรี เป็นต้น"));
        row.name = new txtdata(this);
        row.name->setMask(QString(60, QLatin1Char('X')));
        row.position = new txtdata(this);
        row.position->setMask(QString(60, QLatin1Char('X')));
        // leftJustified pads but does not cut: a rank of 10 characters gains 20 blanks, while one
        // longer than 30 is passed on at its full length.
        row.rank->setText(d.rank.leftJustified(30, QLatin1Char(' ')));
        row.name->setText(d.name.leftJustified(60, QLatin1Char(' ')));
        row.position->setText(d.position.leftJustified(60, QLatin1Char(' ')));
        // Padded values would otherwise show their blank end.
        for (txtdata* b : {row.rank, row.name, row.position})
            b->setCursorPosition(0);
        row.rank->setMinimumWidth(140);
        row.name->setMinimumWidth(220);
        row.position->setMinimumWidth(220);
        grid->addWidget(row.tick, r, 0);
        grid->addWidget(row.rank, r, 1);
        grid->addWidget(row.name, r, 2);
        grid->addWidget(row.position, r, 3);
        // Rows 3 and 4 keep a null picker pointer, so pickerButton must be checked or not called
        // for them.
        if (r < 2) {
            row.picker = new QPushButton(this);
            row.picker->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
            row.picker->setToolTip(QStringLiteral("เลือกจาก บุคลากร"));
            grid->addWidget(row.picker, r, 4);
            // The loop index is captured by value and raised by one, since pickSigner counts from
            // 1: the button at index 0 calls pickSigner(1).
            connect(row.picker, &QPushButton::clicked, this,
                    [this, r] { runGuarded([this, r] { pickSigner(r + 1); }); });
        }
    }
}

// Unticked rows are returned too, with their flag false, and the texts are not trimmed here.
std::array<SummarySigner, 4> SignerRows::signers() const {
    std::array<SummarySigner, 4> out;
    for (size_t r = 0; r < 4; ++r)
        out[r] = {rows_[r].tick->isChecked(), rows_[r].rank->text(), rows_[r].name->text(),
                  rows_[r].position->text()};
    return out;
}

void SignerRows::pickSigner(int row) {
    // A row of 0 would wrap to a huge index, so callers must pass 1 or more.
    Row& r = rows_[size_t(row - 1)];
    // The signers offered are the live ones, whatever the caller shows; its setting comes back after.
    db::Cursor& namebu = session().work()[QStringLiteral("namebu")];
    // namebu is the session's shared cursor, so the setting is remembered here and restored on
    // both the normal and the throwing path.
    const bool showed = namebu.showsDeleted();
    namebu.setShowDeleted(false);
    // Loading the row's own values first is what lets the code below copy the buffer back without
    // asking whether a choice was made.
    PersonBuffer::load(r.rank->text(), r.name->text(), r.position->text());
    try {
        fnamebu2();
    } catch (...) {
        namebu.setShowDeleted(showed);
        throw;
    }
    namebu.setShowDeleted(showed);
    // A cancel gives back the row's own values; the row is ticked either way.
    r.rank->setText(PersonBuffer::rank());
    r.name->setText(PersonBuffer::name());
    r.position->setText(PersonBuffer::position());
    for (txtdata* b : {r.rank, r.name, r.position})
        b->setCursorPosition(0);
    r.tick->setChecked(true);
}

} // namespace mrv::settings

#pragma once
// The pointed line's kind panel of the receipt editor: the page frame with the consumable kind's
// details and reference prices (page 1), the discontinued durable-materials page (2, always
// disabled) and the durable kind's unit and reference prices (page 3). Every box is read-only; a
// click on one of the twelve reference prices of the page in front hands its number on.
#include "receipt/panel.h"

#include <QLineEdit>
#include <QWidget>

#include <array>

class QPushButton;

namespace mrv {
class PageFrame;
}

namespace mrv::receipt {

// A reference price: a read-only box that answers a click.
class PriceBox : public QLineEdit {
    Q_OBJECT
public:
    explicit PriceBox(QWidget* parent = nullptr);
    void setValue(const Decimal& v, bool red);
    bool red() const { return red_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool red_ = false;
};

class KindPages : public QWidget {
    Q_OBJECT
public:
    KindPages(const QString& page1Caption, QWidget* parent = nullptr);

    void display(const KindPanel& p);

    PageFrame* frame() const { return frame_; }
    QLineEdit* sizeBox() const { return size_; }
    QLineEdit* unitBox() const { return unit_; }
    QLineEdit* placeBox() const { return place_; }
    QLineEdit* codeBox() const { return code_; }
    QLineEdit* highBox() const { return high_; }
    QLineEdit* lowBox() const { return low_; }
    QLineEdit* broughtForwardBox() const { return forward_; }
    QLineEdit* durableUnitBox() const { return durableUnit_; }
    // Box 1..12 of page 1 or page 3.
    PriceBox* price(int page, int box) const;
    // The "ราคากลาง" button of page 1 or 3.
    QPushButton* sourcesButton(int page) const { return page == 3 ? sources3_ : sources1_; }

signals:
    void referenceClicked(int box);

private:
    QWidget* pricesGrid(std::array<PriceBox*, 12>& boxes, QWidget* parent);
    QWidget* hints(QPushButton*& sources, QWidget* parent);

    PageFrame* frame_;
    QLineEdit *size_, *unit_, *place_, *code_, *high_, *low_, *forward_, *durableUnit_;
    std::array<PriceBox*, 12> prices1_{}, prices3_{};
    QPushButton *sources1_ = nullptr, *sources3_ = nullptr;
};

} // namespace mrv::receipt

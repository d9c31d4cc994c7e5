#pragma once
// Room in the boxes of a form for the Thai marks above and below the line. The widgets' own font
// has no Thai: the marks come from a Thai face with a taller line than the box is made for, and a
// box of the font's height cuts off the tone marks and the lower vowels.
class QWidget;

namespace mrv::cases {

// Every line box of `form` made tall enough for a line of Thai with stacked marks.
void fitThaiBoxes(QWidget* form);

} // namespace mrv::cases

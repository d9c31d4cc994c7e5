#pragma once
// The program's look (its Thai face, style and window captions), the line boxes' pastes, and the widget
// layer's part in what the widget-free core does: the forms an abandoned operation closes, and the passing
// notices on screen. The program's entry (and the widget tests' entry) installs it once, after the
// application object exists.
namespace mrv {

void installUiLayer();

} // namespace mrv

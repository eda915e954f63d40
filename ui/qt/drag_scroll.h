#pragma once
// The one way the app's scroll areas move: by a drag of the finger (of the mouse on a desktop),
// up and down only, with no bars, no frame and no background of their own.

class QScrollArea;

namespace ui::qt {

enum class VerticalOvershoot { Allowed, Off };

// Sets `area` up as a transparent, frameless, bar-less area that scrolls by a drag. A short
// hold before a press reaches what is under the finger tells a tap from the start of a drag.
// The area never takes the keyboard focus: Tab goes through what it holds.
void setUpDragScroll(QScrollArea& area, VerticalOvershoot overshoot);

} // namespace ui::qt

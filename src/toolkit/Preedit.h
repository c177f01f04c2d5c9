// A word that an on-screen keyboard is still composing belongs to its box.
#pragma once

class QQuickWindow;

/// Commits the focused box's pre-edit text, so that a tap or the back action acts on what the box shows.
void commitPreedit(QQuickWindow &window);

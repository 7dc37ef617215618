#pragma once

class QQuickWindow;

namespace tessary {

/// Keeps hidden items out of the scene graph until they are shown. Left alone, Qt builds nodes, glyphs and corner
/// pictures for every menu and popup before the first frame.
void SkipHiddenItems(QQuickWindow& window);

}  // namespace tessary

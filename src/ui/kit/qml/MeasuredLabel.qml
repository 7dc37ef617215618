import QtQuick
import Letterfield

// A Label that knows how wide it would be on one line at full size, for a parent that grows with it. Most labels
// are given their width, so only these pay for the second layout.
//   MeasuredLabel { width: Math.min(naturalWidth, 300); text: name }
Label {
    id: label

    readonly property real naturalWidth: Math.ceil(metrics.advanceWidth) + 2

    TextMetrics {
        id: metrics

        font: label.font
        text: label.text
    }
}

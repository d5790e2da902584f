#pragma once

#include <QLabel>

namespace zep {

// A one-line label for a text of any length: what does not fit is left out in the middle, and the window keeps
// its size.
class TPathLabel final : public QLabel {
public:
    explicit TPathLabel(const QString& text = {});

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zep

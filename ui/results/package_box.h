#pragma once

#include <QWidget>

namespace sonavista::ui {

// The box that carries the test clip inside the results window, drawn as the clip's
// icon view: a white tile with the clip's name.
class PackageBox : public QWidget {
    Q_OBJECT

public:
    explicit PackageBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sonavista::ui

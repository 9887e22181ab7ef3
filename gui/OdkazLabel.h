#pragma once

#include <QLabel>

namespace diskotar {

// A label that behaves like a link: blue and underlined, red without the underline
// while the pointer is over it, and a click signal.
class OdkazLabel : public QLabel {
    Q_OBJECT
public:
    explicit OdkazLabel(const QString& text = {}, QWidget* rodic = nullptr);

signals:
    void Kliknuto();

protected:
    void enterEvent(QEnterEvent* udalost) override;
    void leaveEvent(QEvent* udalost) override;
    void mouseReleaseEvent(QMouseEvent* udalost) override;

private:
    void NastavVzhled(bool nad);
};

}  // namespace diskotar

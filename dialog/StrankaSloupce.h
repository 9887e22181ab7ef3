#pragma once

#include <cstdint>

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace diskotar {

class TNSloupce;

// Page 34 "Sloupce": the columns of the current display mode, their order and
// whether each is shown. The page edits the working set Db.Sloupce[5]; Save copies it
// over the mode's set, Close leaves the mode's set untouched.
class StrankaSloupce : public TNStrankaDialogu {
    Q_OBJECT
public:
    // The catalogue's working column set of this page.
    static constexpr int PracovniSada = 5;

    explicit StrankaSloupce(TfrmUnidlg& dialog);

    std::string_view Nazev() const override { return stranka::Sloupce; }
    int Cislo() const override { return 34; }
    QSize VelikostNavrhu() const override { return {398, 294}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    void UpravTlacitka(TNTlacitkaDialogu& tlacitka, const QString& titulekOkna) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;

    // The display mode whose set the page edits (setting "TypZobrazeniSloupcu", 0..3).
    int32_t Rezim() const { return m_rezim; }

    void VypisSeznamSloupcuDoChlistu(int vyber);
    void chlist34SloupceClickCheck();
    void chlist34SloupceClick();
    void btn34VysClick();
    void btn34NizClick();

private:
    TNSloupce& Pracovni() const;
    void Posun(int o);

    QListWidget* m_chlist34Sloupce = nullptr;
    QPlainTextEdit* m_memo34Popis = nullptr;
    QPushButton* m_btn34Vys = nullptr;
    QPushButton* m_btn34Niz = nullptr;
    int32_t m_rezim = 0;
    bool m_kopieSelhala = false;
};

}  // namespace diskotar

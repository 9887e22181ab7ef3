#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "dialog/NazvyStranek.h"
#include "dialog/TNStrankaDialogu.h"
#include "dialog/zaznam/TNKontextEditoru.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace diskotar {

class CiselnePole;
class RadekCastky;
class EditorKapitol;
class EditorMedii;
class EditorObalu;
class EditorPostav;
class OdkazLabel;
class PoleAudia;
class PoleFilmu;
class PoleKnihy;
class SeznamCiselniku;
class ZalozkaZvukFilmu;

// Page 15 "ZaznamAudioVideoKniha", the record editor. It never edits a catalogue record
// in place: it fills the catalogue's working record (AktivniZaznam) from the record when
// it opens, every field, sub-list and cover is edited there, and only a successful Save
// copies it into the catalogue. Close drops it with everything done to it.
class StrankaZaznamu : public TNStrankaDialogu {
    Q_OBJECT
public:
    // The tabs in their order; which ones a kind shows is in the page's table.
    enum Zalozka {
        Zakladni,
        Popis,
        AudioPopis,
        AudioMedia,
        AudioStopy,
        VideoInfo,
        VideoZvuk,
        VideoPostavy,
        VideoMedia,
        VideoStopy,
        KnihaInfo,
        KnihaKapitoly,
        Obaly,
        KlicovaSlova,
        Ostatni,
        PocetZalozek
    };
    // The filtered numeric fields, one family.
    enum CiselnePolozky {
        Pujcovne,
        PujcovneHalere,
        PorizovaciCena,
        PorizovaciCenaHalere,
        Hodnoceni,
        RokVydani
    };

    explicit StrankaZaznamu(TfrmUnidlg& dialog);
    ~StrankaZaznamu() override;

    std::string_view Nazev() const override { return stranka::ZaznamAudioVideoKniha; }
    int Cislo() const override { return 15; }
    QSize VelikostNavrhu() const override { return {742, 425}; }
    TNNadpisyStranky Nadpisy(int32_t index, int32_t druh) const override;
    bool Otevri() override;
    void Aktivuj() override;
    bool Uloz() override;
    void PoZavreni(bool ulozeno) override;

    // The kind of the record being edited: 1 audio, 2 video, 3 book.
    int32_t TypZaznamu() const { return m_typ; }
    QWidget* ZalozkaStranky(Zalozka z) const { return m_zalozky[static_cast<size_t>(z)]; }
    // Whether the release date counts as set (a year other than 0).
    bool DatumVydaniNastaveno() const { return m_datumVydaniNastaveno; }

    void ZobrazAktivniZaznamAudioVideoKniha();
    bool UlozAktivniZaznamAudioVideoKniha();
    void VypisSeznamKategorii();
    void VypisSeznamKlicovychSlov();
    void btn19KategorieClick();
    void btn15UpravitKlicovaSlovaClick();
    void label15VyhledatAutoraGooglemClick();
    // "Automaticky vyplnit": the online lookup of the typed name, original name and author; the
    // request and the found record's summary on page "AutomatickyZaznam", and on "Použít" its
    // values in the working record and its new names in the code lists. No record reaches the
    // catalogue before Save.
    void btn15AutomatickyVyplnitClick();
    void ZobrazPujcku();
    // "Upravit půjčku": the record's loan on the loan page, then the lent mark from it.
    void btn15PujckaClick();

private:
    bool JeNovy() const;
    void VytvorLevyPanel();
    void VytvorHorniPanel();
    void VytvorZalozky();
    void VytvorZakladni(QWidget* z);
    void VytvorOstatni(QWidget* z);
    void NastavTextyDruhu();
    void ZobrazZalozkyDruhu();
    void OtevriAdresuPole(QLineEdit& pole);
    void ZmenaRokuVydani(int64_t rok);
    void ZmenaDatumuVydani();
    bool OverUlozitelnost();
    // Every field's value into the working record, without any check.
    void PrevezmiPole();

    TNKontextEditoru m_kontext;
    int32_t m_typ = 0;
    bool m_datumVydaniNastaveno = false;

    QLabel* m_label15Typ = nullptr;
    QLabel* m_label15TypStin = nullptr;
    QLineEdit* m_edit15Kod = nullptr;
    QCheckBox* m_check15NaSeznamuPrani = nullptr;
    QListWidget* m_chlist15Kategorie = nullptr;
    QLineEdit* m_edit15Nazev = nullptr;
    QLabel* m_label15Autor = nullptr;
    QLineEdit* m_edit15Autor = nullptr;
    QLineEdit* m_edit15PuvodniNazev = nullptr;
    OdkazLabel* m_label15VyhledatAutoraGooglem = nullptr;
    QPushButton* m_btn15AutomatickyVyplnit = nullptr;
    QTabWidget* m_pagec15Vlastnosti = nullptr;
    std::array<QWidget*, PocetZalozek> m_zalozky{};

    QDateEdit* m_date15DatumPorizeni = nullptr;
    QLineEdit* m_edit15Jazyk = nullptr;
    QLineEdit* m_edit15ZemePuvodu = nullptr;
    QLineEdit* m_edit15Homepage = nullptr;
    QLineEdit* m_edit15FanClubHomepage = nullptr;
    QPlainTextEdit* m_memo15Poznamka = nullptr;
    std::array<CiselnePole*, 6> m_cisla{};
    RadekCastky* m_pujcovne = nullptr;
    RadekCastky* m_porizovaciCena = nullptr;
    QCheckBox* m_check15PovolitOdeslaniNaInternet = nullptr;
    QLabel* m_img15Obal = nullptr;
    QPlainTextEdit* m_memo15Popis = nullptr;
    QListWidget* m_chlist15KlicovaSlova = nullptr;

    QLineEdit* m_edit15EAN = nullptr;
    QComboBox* m_combo15Original = nullptr;
    QDateEdit* m_date15DatumVydani = nullptr;
    QLabel* m_label15MamShlednuto = nullptr;
    QCheckBox* m_check15MamShlednuto = nullptr;
    QLineEdit* m_edit15Umisteni = nullptr;
    QLineEdit* m_edit15Pujceno = nullptr;
    QLineEdit* m_edit15Pujcujici = nullptr;
    QLabel* m_label15PujcenoDne = nullptr;
    QDateEdit* m_date15PujcenoDne = nullptr;
    QLabel* m_label15MaVratitDne = nullptr;
    QDateEdit* m_date15MaVratitDne = nullptr;
    QPushButton* m_btn15Pujcka = nullptr;

    PoleAudia* m_audio = nullptr;
    PoleFilmu* m_film = nullptr;
    PoleKnihy* m_kniha = nullptr;
    EditorMedii* m_audioMedia = nullptr;
    EditorMedii* m_videoMedia = nullptr;
    EditorPostav* m_postavy = nullptr;
    EditorKapitol* m_kapitoly = nullptr;
    ZalozkaZvukFilmu* m_zvukFilmu = nullptr;
    EditorObalu* m_obaly = nullptr;
    SeznamCiselniku* m_kategorie = nullptr;
    SeznamCiselniku* m_klicovaSlova = nullptr;
};

}  // namespace diskotar

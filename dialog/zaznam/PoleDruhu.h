/*
 * Groups the edit fields of an audio, a film and a book record, one class for each kind, behind
 * the same pair of calls: Zobraz shows a kind part and Uloz writes it back. The record page builds
 * all three whatever kind it opens, then calls just the group whose kind the record has, and only
 * when that kind part exists, since both calls take a reference. In between, typed values stay in
 * the widgets, so the page has to call Uloz before it redraws a record whose edits it wants to
 * keep.
 */
#pragma once

#include <QObject>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace diskotar {

class IZpravy;
class TNString;
struct TNMediaAudio;
struct TNMediaKniha;
struct TNMediaVideo;

// How a tab's web-address button asks the page to open the address of its field.
using OtevreniAdresyPole = std::function<void(QLineEdit& pole)>;

// The fields of one kind's own tab: built once into the tab, filled from the working
// record's kind part when the page shows it and written back by Save.

// Tab "Popis" of an audio record.
class PoleAudia : public QObject {
    Q_OBJECT
public:
    PoleAudia(QWidget* zalozka, const OtevreniAdresyPole& otevri);
    // The description comes as a separate argument because it belongs to the whole record, not to
    // its audio part; only its memo sits on this tab.
    void Zobraz(const TNMediaAudio& a, const TNString& popis);
    // Covers the audio part alone. The page reads the description through Popis() and stores it in
    // the record itself.
    void Uloz(TNMediaAudio& a) const;
    QPlainTextEdit* Popis() const { return m_memo15AudioPopis; }

private:
    QLineEdit* m_edit15AudioVydavatel;
    QLineEdit* m_edit15AudioWwwStrankyVydavatele;
    QLineEdit* m_edit15AudioOSA;
    QCheckBox* m_check15AudioOchranaProtiKopirovani;
    QPlainTextEdit* m_memo15AudioPopis;
};

// Tab "Film".
class PoleFilmu : public QObject {
    Q_OBJECT
public:
    PoleFilmu(QWidget* zalozka, const OtevreniAdresyPole& otevri);
    void Zobraz(const TNMediaVideo& v);
    // Runs on Save and also before an online lookup, so that found values go over the current
    // input.
    void Uloz(TNMediaVideo& v) const;

private:
    QLineEdit* m_edit15VideoDistributor;
    QLineEdit* m_edit15VideoWwwStrankyDistributora;
    QLineEdit* m_edit15VideoProducent;
    QLineEdit* m_edit15VideoNamet;
    QLineEdit* m_edit15VideoScenar;
    QLineEdit* m_edit15VideoKamera;
    QLineEdit* m_edit15VideoHudba;
    QLineEdit* m_edit15VideoZvuk;
    QLineEdit* m_edit15VideoWwwStrankyIMDB;
    QLineEdit* m_edit15VideoOSA;
    QCheckBox* m_check15VideoOchranaProtiKopirovani;
    QLineEdit* m_edit15VideoDelka;
    QCheckBox* m_check15VideoBarevny;
    QCheckBox* m_check15VideoObsahujeMenu;
    QComboBox* m_combo15VideoNormaObrazu;
    QComboBox* m_combo15VideoFormatObrazu;
    QComboBox* m_combo15VideoKvalitaObrazu;
};

// Tab "Kniha".
class PoleKnihy : public QObject {
    Q_OBJECT
public:
    PoleKnihy(QWidget* zalozka, const OtevreniAdresyPole& otevri, IZpravy& zpravy);
    void Zobraz(const TNMediaKniha& k);
    void Uloz(TNMediaKniha& k) const;

private:
    QComboBox* m_combo15KnihaTypKnihy;
    QLineEdit* m_edit15KnihaWwwStrankyAutora;
    QLineEdit* m_edit15KnihaNarodnostAutora;
    QDateEdit* m_date15KnihaDatumNarozeniAutora;
    QLineEdit* m_edit15KnihaMistoNarozeniAutora;
    QLineEdit* m_edit15KnihaPrekladatel;
    QLineEdit* m_edit15KnihaIlustrator;
    QLineEdit* m_edit15KnihaNakladatelstvi;
    QLineEdit* m_edit15KnihaWwwStrankyNakladatelstvi;
    QLineEdit* m_edit15KnihaISBN;
    QLineEdit* m_edit15KnihaCisloVydani;
    QDateEdit* m_date15KnihaDatumVydaniOriginalu;
    QLineEdit* m_edit15KnihaFormatKnihy;
    QLineEdit* m_edit15KnihaPocetStran;
    QComboBox* m_combo15KnihaDesky;
    QComboBox* m_combo15KnihaVazba;
    QComboBox* m_combo15KnihaPapir;
    QCheckBox* m_check15KnihaPapirovaObalka;
    QCheckBox* m_check15KnihaZalozka;
    QCheckBox* m_check15KnihaVicesvazkovaKniha;
    QLineEdit* m_edit15KnihaPocetSvazku;
    QComboBox* m_combo15KnihaObrazky;
    QCheckBox* m_check15KnihaBarevna;
    QComboBox* m_combo15KnihaStavKnihy;
};

}  // namespace diskotar

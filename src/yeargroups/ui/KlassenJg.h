#pragma once
// The classes window: the classes of the current year group with their
// order letters and class teachers.
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class KlassenJg;
}

class KlassenJg : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static KlassenJg *instance();
    static KlassenJg *openInstance();
    ~KlassenJg() override;

    void KlasslistUpdate();
    void ClearKlass();


public slots:
    void KlassLibo_Change();
    void KlasNeu_Action();
    void KlasSpeichern_Action();
    void KlasLoesch_Action();
    void KlasPlus1_Action();
    void KlLesen_Action();
    void PushButton1_Action();
    void AusgangWin_Action();

private:
    explicit KlassenJg(QWidget *parent = nullptr);
    void Event_Open();

    std::unique_ptr<Ui::KlassenJg> m_ui;
    // Order letter of the class in the editor, kept when the pop-up does
    // not offer it.
    QString m_gespeicherteId;
    static QPointer<KlassenJg> s_instance;
};

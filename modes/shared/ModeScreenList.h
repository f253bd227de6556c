#pragma once
// The screens a mode module made, first first, and the host's way of making
// one when a start finds none (setScreenProvider of the module interfaces).

#include <QList>

#include <functional>
#include <utility>

template <class Screen>
class ModeScreenList
{
public:
    void setProvider(std::function<void()> provider) { m_provider = std::move(provider); }

    Screen* first() const { return m_screens.isEmpty() ? nullptr : m_screens.first(); }
    // The first screen. When there is none the provider is asked to make one
    // first; it is not asked again while it runs. Null when it made none.
    Screen* firstOrProvided()
    {
        if (m_screens.isEmpty() && m_provider && !m_providing) {
            m_providing = true;
            m_provider();
            m_providing = false;
        }
        return first();
    }

    void append(Screen* screen) { m_screens.append(screen); }
    // Forgets every entry of `screen`; answers whether there was one.
    bool remove(Screen* screen) { return m_screens.removeAll(screen) > 0; }
    const QList<Screen*>& all() const { return m_screens; }

private:
    QList<Screen*> m_screens;
    std::function<void()> m_provider;
    bool m_providing = false;
};

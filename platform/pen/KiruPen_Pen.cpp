/*
 * Counts references and living pens; a new pen starts at zero references, so its creator calls
 * incRef() first.
 */
#include "KiruPen_Pen.h"

namespace {
std::atomic<int> g_live{0};
}

KiruPen_Pen::KiruPen_Pen(int id)
    : m_id(id)
{
    ++g_live;
}

KiruPen_Pen::~KiruPen_Pen()
{
    --g_live;
}

int KiruPen_Pen::liveCount()
{
    return g_live.load();
}

void KiruPen_Pen::incRef()
{
    m_refs.fetch_add(1);
}

void KiruPen_Pen::release()
{
    if (m_refs.fetch_sub(1) == 1)
        delete this;
}

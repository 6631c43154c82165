#include "CMemoryBlock.h"

void CMemoryBlock::append(const QString &text)
{
    // toLatin1 already gives "?" for what Latin-1 cannot hold.
    m_data += text.toLatin1();
}

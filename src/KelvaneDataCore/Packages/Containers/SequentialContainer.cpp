/*
 * Hands out the entries of an archive that unpacks only forwards. `Open` moves the one shared pass
 * to the wanted file, starting over if that lies behind, and returns an `EntryStream` that reads
 * from this same pass. Opening another entry makes earlier streams unusable, and a failure drops
 * the pass, so the next `Open` begins afresh.
 */
#include "KelvaneDataCore/Packages/Containers/SequentialContainer.h"

#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {

class SequentialContainer::EntryStream : public InputStream {
public:
    EntryStream(SequentialContainer& container, std::size_t index)
        : m_container(container),
          m_index(index),
          m_serial(++container.m_streamsOpened),
          m_remaining(container.Items()[index].Size) {}

    std::size_t Read(ByteSpan buffer) override {
        if (m_serial != m_container.m_streamsOpened || !m_container.m_pass)
            throw std::logic_error(m_container.m_name + ": only one entry can be read at a time.");
        try {
            const std::size_t count = m_container.m_pass->Read(buffer);
            // Of 10 listed bytes, an end after 9 is refused, and so is an 11th. With nothing
            // remaining the pass is still asked, which lets it report a late error.
            if (count > m_remaining || (count == 0 && m_remaining > 0)) {
                const std::string& name = m_container.Items()[m_index].FullName;
                throw DamagedEntryError(name + ": It is not as long as the archive says.", name, false);
            }
            m_remaining -= count;
            return count;
        } catch (const std::runtime_error& error) {
            m_container.Fail(m_index, error);
        }
    }

protected:
    std::string Description() const override {
        return m_container.m_name + ": " + m_container.Items()[m_index].FullName;
    }

private:
    SequentialContainer& m_container;
    std::size_t m_index;
    std::uint64_t m_serial;
    std::uint64_t m_remaining;
};

std::unique_ptr<InputStream> SequentialContainer::Open(std::size_t index) {
    try {
        // `m_nextIndex` is one past the file that the pass stands on. After entry 3 it is 4:
        // asking for 5 moves on twice, asking for 3 again starts over.
        if (!m_pass || index < m_nextIndex) {
            m_pass.reset();  // and the memory it holds, before the next pass asks for it
            m_pass = StartPass();
            m_nextIndex = 0;
        }
        for (; m_nextIndex <= index; ++m_nextIndex)
            m_pass->NextFile(m_checkpoint);
    } catch (const std::runtime_error& error) {
        Fail(index, error);
    } catch (...) {
        m_pass.reset();  // stopped by its checkpoint, somewhere in a file
        throw;
    }
    return std::make_unique<EntryStream>(*this, index);
}

void SequentialContainer::Fail(std::size_t index, const std::runtime_error& error) {
    m_pass.reset();
    // The damaged file may be one passed over on the way to `index`, so the name that the error
    // carries takes precedence.
    if (const auto* damaged = dynamic_cast<const DamagedEntryError*>(&error))
        throw damaged->NamedIn(m_name);
    throw FormatError(m_name + ": " + Items()[index].FullName + ": " + error.what());
}

}  // namespace KelvaneDataCore

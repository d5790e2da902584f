// The calls that a CAPI application has in hand. Only TCapi changes them, as their messages arrive.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bytes.h"

namespace zep {

struct TB3DataBlock {
    std::uint16_t DataLength() const;

    std::uint16_t DataHandle = 0;
    TBytes Data;
    std::uint16_t Flags = 0;
    bool Sent = false;
};

// Outgoing data. The driver reads a block in place, so it stays here until it is confirmed.
class TB3DataQueue {
public:
    int Count() const { return static_cast<int>(FBlocks.size()); }
    TB3DataBlock& Items(int index) { return FBlocks.at(index); }

    void Add(TB3DataBlock block) { FBlocks.push_back(std::move(block)); }

    // Removes the first block with that handle, if any.
    void RemoveByHandle(std::uint16_t dataHandle);
    void Clear() { FBlocks.clear(); }

private:
    std::vector<TB3DataBlock> FBlocks;
};

enum class TDirection : std::uint16_t { None = 0, Outgoing = 1, Incoming = 2 };

// The side that began to clear the call.
enum class TInitiator : std::uint16_t { Nobody = 0, Local = 1, Remote = 2 };

enum class TConnectionState : std::uint16_t {
    NoCall = 0,
    Offered = 1,    // or, going out, confirmed
    Connected = 2,  // on the D channel
    B3Connecting = 4,
    B3Connected = 8,
    B3DisconnectConfirmed = 16,
    B3Disconnected = 32,
};

struct TConnection {
    void SetPLCI(std::uint32_t plci);

    std::uint32_t PLCI = 0;
    std::uint32_t Controller = 0;
    std::uint32_t NCCI = 0;
    std::int32_t Id = 0;
    TDirection Direction = TDirection::None;
    TInitiator Initiator = TInitiator::Nobody;
    TConnectionState State = TConnectionState::NoCall;
    TB3DataQueue DataQueue;
    bool Sending = false;  // an outgoing transfer is under way
};

// The PLCI of the call that a data link belongs to.
constexpr std::uint32_t PLCIOf(std::uint32_t ncci) { return ncci & 0xFFFF; }

class TConnections {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TConnection& Items(int index) const { return *FItems.at(index); }

    // The new connection's Id follows the largest in the table.
    TConnection& Add();

    // Each gives the first that matches, or none.
    TConnection* FindByPLCI(std::uint32_t plci) const { return Find(&TConnection::PLCI, plci); }
    TConnection* FindByNCCI(std::uint32_t ncci) const { return Find(&TConnection::NCCI, ncci); }
    TConnection* FindById(std::int32_t id) const { return Find(&TConnection::Id, id); }

    // Frees a connection of this table and clears the reference; leaves any other alone.
    void Remove(TConnection*& connection);

    // Clears a reference that has gone stale.
    bool Contains(TConnection*& connection) const;

private:
    template <class TField>
    TConnection* Find(TField TConnection::*field, TField value) const {
        for (const auto& item : FItems) {
            if (*item.*field == value) return item.get();
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<TConnection>> FItems;
};

}  // namespace zep

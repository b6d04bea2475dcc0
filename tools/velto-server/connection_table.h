#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/socket.h"

// The server's open connections, each with the moment it last answered a
// request. A newcomer holds no place until its first request has come: it
// only arrives, among a bounded number of such newcomers (the oldest of them
// is ended for one more). Then it waits for a place: one that comes free, or
// that of a connection idle for at least leastIdle, which is ended: the
// longest idle of those without an open transaction, else the longest idle of
// all. One address holds at most perAddress places; a newcomer from an
// address at that bound may take only the place of one of its own. A client
// at work is never ended for a newcomer. An ended connection is told why.
class ConnectionTable {
public:
    using Clock = std::chrono::steady_clock;

    // One connection, shared by the table and the thread that serves it.
    class Entry {
    public:
        explicit Entry(std::string address = std::string()) : address_(std::move(address)) {
            touch();
        }
        const std::string& address() const { return address_; }
        // Not carrying out a request (waiting for one, reading it or
        // sending its reply); only then may the table end it.
        void setWaiting(bool waiting) { waiting_ = waiting; }
        bool isWaiting() const { return waiting_; }
        void setInTransaction(bool inTransaction);
        bool isInTransaction() const { return inTransaction_; }
        Clock::time_point transactionSince() const {
            return Clock::time_point(Clock::duration(transactionSince_.load()));
        }
        void touch() { lastActivity_ = Clock::now().time_since_epoch().count(); }
        Clock::time_point lastActivity() const {
            return Clock::time_point(Clock::duration(lastActivity_.load()));
        }
        // The PostgreSQL sessions of its databases.
        void setSessions(std::vector<long> sessions);
        bool holdsAnyOf(const std::vector<long>& sessions);
        // The socket a wait of the serving thread is woken on; null before it
        // closes.
        void attach(const platform::TcpSocket* socket);
        // Wakes whatever wait the serving thread is in: its reading ends,
        // so it can still tell its client why.
        void askToEnd(const std::string& reason);
        bool isAskedToEnd() const { return ending_; }
        std::string reason();

    private:
        std::atomic<bool> waiting_ = true;
        std::atomic<bool> inTransaction_ = false;
        std::atomic<bool> ending_ = false;
        std::atomic<Clock::rep> lastActivity_ = 0;
        std::atomic<Clock::rep> transactionSince_ = 0;
        const std::string address_;
        std::mutex socketMutex_;
        const platform::TcpSocket* socket_ = nullptr;
        std::string reason_;
        std::mutex sessionsMutex_;
        std::vector<long> sessions_;
    };

    ConnectionTable(std::size_t maximum, Clock::duration leastIdle, std::size_t perAddress,
                    std::size_t arrivals)
        : maximum_(maximum), leastIdle_(leastIdle),
          perAddress_(std::max<std::size_t>(1, perAddress)),
          arrivals_(std::max<std::size_t>(1, arrivals)) {}

    // A newcomer that has sent no request yet; when as many wait for their
    // first request already, the oldest of them is ended. After endAll it
    // is asked to end at once.
    std::shared_ptr<Entry> arrive(const std::string& address);
    // The server stops: every connection, and each that comes after, is asked
    // to end, with the reason.
    void endAll(const std::string& reason);
    // A place for the newcomer once its first request came, waited for up to
    // patience; false (and the newcomer gone) when none came, or when as many
    // newcomers as places wait already; why goes to reason. Out of
    // descriptors, the longest idle connection makes room at once.
    bool seat(const std::shared_ptr<Entry>& entry, bool outOfDescriptors, Clock::duration patience,
              std::string* reason);
    void remove(const std::shared_ptr<Entry>& entry);
    // Out of descriptors: ends the oldest newcomer, else the longest idle
    // connection; false when all are busy.
    bool makeRoom();
    // Another connection waits for a lock: ends those that are not carrying
    // out a request and have held a transaction open for the time or longer.
    void endTransactionsOlderThan(Clock::duration time, const Entry& waiting);
    // A connection waits for a PostgreSQL lock: ends those that hold one of
    // the sessions, which are idle inside a transaction open for time or longer.
    void endHolders(const std::vector<long>& sessions, Clock::duration time, const Entry& waiting);

private:
    // Ends the connections, not carrying out a request, that hold the waiting one up.
    void endWhere(Clock::duration time, const Entry& waiting,
                  const std::function<bool(Entry&)>& holdsUp);
    // Ends the connection that makes room, of those idle for at least
    // leastIdle (of the address only, when one is given).
    bool endOne(Clock::duration leastIdle, const std::string* address = nullptr);
    std::size_t placesOf(const std::string& address) const;
    bool hasRoomFor(const std::string& address) const;

    std::mutex mutex_;
    std::condition_variable placeFreed_;
    std::size_t maximum_;
    Clock::duration leastIdle_;
    std::size_t perAddress_;
    std::size_t arrivals_;
    std::size_t newcomers_ = 0;
    // Set by endAll: why every connection ends.
    std::string closing_;
    std::vector<std::shared_ptr<Entry>> entries_;
    // Newcomers before their first request, oldest first.
    std::vector<std::shared_ptr<Entry>> arrived_;
};

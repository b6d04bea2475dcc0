/*
 * Copies bytes between clients and a local server until a chosen text turns up in what a client
 * sends. After construction one thread does the socket work: it polls the listening socket and
 * both ends of each connected pair, and hands the ends that have news to Stuur. The list of pairs
 * belongs to that thread until the destructor has joined it, so it needs no lock.
 */
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// A relay on a free loopback port in front of a server on this machine. The
// first request that holds `teken` is not passed on: `bijTeken` runs (it
// kills the server) and every connection through the relay is dropped, as
// when the server goes away in the middle of the work. Later connections are
// refused.
class VerbrekendeDoorgang {
public:
    VerbrekendeDoorgang(int serverPoort, std::string teken, std::function<void()> bijTeken)
        : m_ServerPoort(serverPoort), m_Teken(std::move(teken)), m_BijTeken(std::move(bijTeken)) {
        m_Luister = ::socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system pick a free port; getsockname reads back which one, so Poort() is
        // valid once the constructor returns.
        sockaddr_in adres = Loopback(0);
        ::bind(m_Luister, reinterpret_cast<sockaddr*>(&adres), sizeof adres);
        ::listen(m_Luister, 16);
        socklen_t lengte = sizeof adres;
        ::getsockname(m_Luister, reinterpret_cast<sockaddr*>(&adres), &lengte);
        m_Poort = ntohs(adres.sin_port);
        m_Draad = std::thread([this] { Loop(); });
    }
    ~VerbrekendeDoorgang() {
        // Loop looks at m_Stop once per turn and poll waits at most 50 ms, so an idle thread ends
        // soon. The sockets are closed after the join, when that thread no longer uses them.
        m_Stop = true;
        m_Draad.join();
        SluitAlles();
        ::close(m_Luister);
    }
    VerbrekendeDoorgang(const VerbrekendeDoorgang&) = delete;
    VerbrekendeDoorgang& operator=(const VerbrekendeDoorgang&) = delete;

    int Poort() const { return m_Poort; }
    bool IsVerbroken() const { return m_Verbroken; }

private:
    struct Paar {
        int client;
        int server;
        // Keeps the client's bytes over several reads, so a text that arrives as "AB" and "CD" is
        // still found as "ABCD"; the first part has been passed on by then.
        std::string gelezen;
    };

    static sockaddr_in Loopback(int poort) {
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_port = htons(static_cast<uint16_t>(poort));
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return adres;
    }

    void Loop() {
        while (!m_Stop) {
            std::vector<pollfd> wacht{{m_Luister, POLLIN, 0}};
            for (const Paar& paar : m_Paren) {
                wacht.push_back({paar.client, POLLIN, 0});
                wacht.push_back({paar.server, POLLIN, 0});
            }
            if (::poll(wacht.data(), wacht.size(), 50) <= 0)
                continue;
            // Pairs accepted below are polled from the next turn on.
            const std::size_t gepeild = m_Paren.size();
            if (wacht[0].revents & POLLIN)
                NeemAan();
            // Pair i has its client at 1 + 2i in wacht and its server at 2 + 2i, so pair 1 is at 3
            // and 4. Sluit shifts the later pairs down and ends this match, hence the break after
            // it; they are polled again next turn.
            for (std::size_t i = 0; i < gepeild && !m_Verbroken; ++i) {
                bool open = !wacht[1 + 2 * i].revents || Stuur(m_Paren[i], true);
                if (m_Verbroken)
                    break;
                if (open && wacht[2 + 2 * i].revents)
                    open = Stuur(m_Paren[i], false);
                if (!open) {
                    Sluit(i);
                    break;
                }
            }
        }
    }

    void NeemAan() {
        const int client = ::accept(m_Luister, nullptr, nullptr);
        if (client < 0)
            return;
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in adres = Loopback(m_ServerPoort);
        // Once broken, a new client is still accepted, but closed at once without trying the
        // server.
        if (m_Verbroken ||
            ::connect(server, reinterpret_cast<const sockaddr*>(&adres), sizeof adres) != 0) {
            ::close(client);
            ::close(server);
            return;
        }
        m_Paren.push_back({client, server, {}});
    }

    // Passes what arrived on; false when the connection ended.
    bool Stuur(Paar& paar, bool vanClient) {
        char buffer[65536];
        const ssize_t gelezen =
            ::read(vanClient ? paar.client : paar.server, buffer, sizeof buffer);
        if (gelezen <= 0)
            return false;
        if (vanClient) {
            paar.gelezen.append(buffer, static_cast<std::size_t>(gelezen));
            if (paar.gelezen.find(m_Teken) != std::string::npos) {
                // Set before bijTeken runs on the relay's thread, so IsVerbroken() can be true
                // while bijTeken is still busy. SluitAlles then removes the element paar refers
                // to, so neither this method nor Loop may touch that pair afterwards.
                m_Verbroken = true;
                m_BijTeken();
                SluitAlles();
                return true;
            }
        }
        const int naar = vanClient ? paar.server : paar.client;
        // write may take less than asked: of 1000 bytes it may take 600, and the next turn sends
        // 400 from offset 600.
        for (ssize_t verstuurd = 0; verstuurd < gelezen;) {
            const ssize_t stuk =
                ::write(naar, buffer + verstuurd, static_cast<std::size_t>(gelezen - verstuurd));
            if (stuk <= 0)
                return false;
            verstuurd += stuk;
        }
        return true;
    }

    void Sluit(std::size_t index) {
        ::close(m_Paren[index].client);
        ::close(m_Paren[index].server);
        m_Paren.erase(m_Paren.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void SluitAlles() {
        while (!m_Paren.empty())
            Sluit(0);
    }

    int m_ServerPoort;
    std::string m_Teken;
    std::function<void()> m_BijTeken;
    int m_Luister = -1;
    int m_Poort = 0;
    std::vector<Paar> m_Paren;
    std::atomic<bool> m_Stop{false};
    std::atomic<bool> m_Verbroken{false};
    std::thread m_Draad;
};

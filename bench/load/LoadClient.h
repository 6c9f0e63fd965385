#pragma once

#include <memory>
#include <string>

#include <httplib.h>

/// One simulated player: an account, a tournament seat and a keep-alive connection.
class LoadClient {
public:
    /// Connects to the server at host:port with the player's e-mail.
    LoadClient(const std::string& host, int port, std::string email, std::string hashPrefix);
    /// Signs up, sets a nickname and joins a tournament; false on any failure.
    bool Prepare();
    /// GET /generate_204.
    bool Probe();
    /// Signs in with the password.
    bool SignIn();
    /// Fetches the joined tournament.
    bool GetTournament();
    /// Reports a higher score each time (every report is a write).
    bool UpdateTournament();
    /// Uploads a 4 KiB profile with a higher version each time (every upload is a write). The
    /// profile is rated past every level of the wave ceilings, so its scores are judged and taken.
    bool SyncData();
    const std::string& UserId() const { return _userId; }
    const std::string& TournamentId() const { return _tournamentId; }
    /// The highest score and profile version sent, and the highest the server acknowledged.
    int SentPoint() const { return _point; }
    int AckedPoint() const { return _ackedPoint; }
    int SentVersion() const { return _version; }
    int AckedVersion() const { return _ackedVersion; }
    /// Why the latest failed request failed (status and the start of the answer).
    const std::string& LastFailure() const { return _lastFailure; }

private:
    bool Fail(const httplib::Result& res);
    bool CallFunction(const std::string& name, const std::string& data, std::string* result = nullptr);

    std::unique_ptr<httplib::Client> _http;
    std::string _email;
    std::string _hashPrefix;
    std::string _userId;
    std::string _token;
    std::string _tournamentId;
    std::string _profile;
    int _point = 0;
    int _ackedPoint = 0;
    int _version = 0;
    int _ackedVersion = 0;
    std::string _lastFailure;
};

// A file no road includes: what it does is not a road's.
void Boot() { ServerMgr::Instance()->ReqChangeServer(1); }

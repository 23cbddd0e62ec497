// A road that taps a row's button by its handler.
int Run(Row* row) {
    row->_btnBuy->onClick.Invoke();
    return 0;
}

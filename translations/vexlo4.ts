<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="ru">
<context>
    <name>Captions</name>
    <message>
        <source>поглотитель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>излучатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО точно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Классика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R, м=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> шаг, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vs, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nv0, шт=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ условного периода Т00 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб графика v/v0, ед/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать эксперимент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделать NC0 шагов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок с №</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На график экспериментальные точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить график в функции от</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать T00, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить график</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поставить точку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчет по VX1 или VX2 при Alfa=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчет и по VX1 и по VX2 с VXsys=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+Создать отчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ текст расчетов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+взять va, vp для</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лоренц (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сорвел (3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО (4-4) v=v0*( 1-V/Vs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>км</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>углов Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прибл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>звук</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>свет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>теоретические расчеты по формуле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>исходные данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб рисунка, м/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб для рисунка,м/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб для рисунка,км/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание можно прокручивать, выделять и копировать (Ctrl+C).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlo4: эффект Доплера в модели и по формулам,
чтобы каждую формулу можно было проверить опытом.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X2, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y2, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X1, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y1, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alfa, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VX2, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VY2, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VX1, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VY1, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vs, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v0, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v1, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> R, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> при времени движения сигнала до приемника,  с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E, кэВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m, кг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать координаты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассчитать частоту приема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перейти к экспериментам с эффектом Мессбауэра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>декартовы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>полярные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лоренц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сорвел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координаты приемника </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула для расчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>координаты источника и приемника задаются для текущего времени, но по формуле Сорвела  рассчет ведется с учетом запаздывания по координатам, т.е. с учетом времени движения сигнала от источника до приемника и получается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vmax, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MV, (м/с)/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mdv/v, ед/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить график</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поставить на график точку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок как</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>движется</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>теория</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Темп:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>График Vexlo4.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить отчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет Vexlo4.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст (*.txt);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксперимент Vexlo4.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Центрифуги Vexlo4.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png);;Документ PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>  Данная программа предназначена не только для того, чтобы наблюдать, как сигнал идет от движущегося источника к движущемуся приемнику, но и для расчета эффекта Доплера по формуле Лоренца (2), по формуле Сорвела (3), которая отличается от формулы Лоренца только углами, и по вариантам формул специальной теории относительности (СТО). Можно строить графики частоты приема в функции от скоростей приемника и источника или от угла луча зрения и наносить на них экспериментальные точки. В модели эксперимента и в калькуляторе координаты и скорости источника и приемника могут быть любыми,<byte value="xd"/>
 а при расчетах общего эффекта Доплера по формулам главного окна скорости задаются только вдоль оси X, а скорости вдоль оси Y считаются равными нулю.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чтобы выбрать демонстрацию и расчет, нажмите нужную кнопку: «Начать эксперимент» (клавиша F5) запускает вычислительный эксперимент, «Построить график в функции от» строит графики, а кнопки «Расчет и по VX1 и по VX2 с VXsys=», «Расчет по VX1 или VX2 при Alfa=» и «X=» дают отдельные значения. Но сначала выберите формулу в рамке «теоретические расчеты по формуле». Числа в подписях переключателей - это номера формул в статье об эффекте Доплера.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Причем, если мы выбираем переключатель «СТО (4-4)», то можно отметить еще и один из ее вариантов (4-1), (4-2) или (4-3). Флажок «v(4-5)» превращает формулу Лоренца (2) в формулу Айвса (4-5): формула Лоренца умножается на отношение двух релятивистских множителей, найденных по скоростям VX1 и VX2. Если отмечен флажок «+cos», эти множители считаются по проекциям скоростей на луч зрения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если мы в рамке &lt;dv1, dv2&gt; выбираем «прибл.» или «точно», то к формулам добавляются поправки на аберрацию (3-2), приближенные или точные. С формулой Сорвела (3) график все равно строится для текущих углов. Схемы (3-2-1) и (3-2-2) выбираются флажком «v0=v0+dv2». Флажок «L/L0» переводит расчеты с частот на длины волн.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При этом, если мы проводим вычислительный эксперимент, то в его отчете частоты считаются с релятивистскими множителями СТО, хотя время в модели не замедляется, а классические формулы берутся без поправок на аберрацию. Перед началом эксперимента задайте начальные координаты и скорости приемника и источника и скорость распространения сигнала Vs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>После того, как мы задали все исходные данные, нажмите кнопку «Задать T00, с»: программа прочитает условный период T00 и покажет в окошке «Nv0, шт=», сколько периодов передатчика укладывается в один условный период.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При этом по умолчанию в программе задан условный сигнал: частота передатчика v0 = 0,2 Гц, скорость сигнала Vs = 20 м/с и условный период T00 = 5 с. Такие масштабные значения позволяют видеть процесс на экране, а в методе расчета они ничего не меняют: важны только отношения скоростей к скорости сигнала.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, чтобы задать начальные данные для звука или для света, нажмите в рамке «исходные данные» кнопку «звук» (v0 = 10 кГц) или «свет» (v0 = 5·10^14 Гц). В рамке «X, VX» выбираются единицы координат и скоростей: метры или километры.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При этом, когда Вы нажимаете кнопку «Задать T00, с», программа еще и находит положения приемника и источника на один период T00 раньше заданных, чтобы сигнал пришел к приемнику в заданное его положение в момент Tn1(1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таким образом, после нажатия на кнопку «Начать эксперимент» программа измеряет моменты начала и конца приема каждого условного периода и по ним находит частоту, которую принимает приемник.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Но, повторяю еще раз, условные скорости (20 м/с вместо скорости света) дают те же результаты, что и настоящие, если отношения скоростей к скорости сигнала те же.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конкретно, при загруженных по умолчанию данных приемник находится в 100 м от точки, где источник начинает условный период, и в одном условном периоде укладывается одно колебание передатчика. Источник излучает начало первого периода в момент Tn2(1), а второго - в момент Tn2(2); приемник принимает их в моменты Tk1(0) и Tk1(1), и разность этих моментов есть наблюдаемый период.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Во время работы программы на рисунке растет фронт сигнала текущего периода. Номера принятых периодов показываются в зеленых кружках; если отмечен флажок «+ текст расчетов», выводятся моменты времени и координаты, а флажок «+sin» показывает колебания передатчика синусоидой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В Природе при наличии эффекта Доплера сигнал излучается непрерывно, а программа показывает только фронты начал условных периодов. Зеленые линии соединяют точки излучения и приема начала периода (по ним считается формула Сорвела (3)), а сиреневые линии - одновременные положения источника и приемника (по ним считаются все остальные формулы). Так, формула Лоренца (2) имеет вид:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  v1(i) = v0 * [1 - V1 * Cos(Qn1(i)) / Vs] / [1 - V2 * Cos(Qn2(i)) / Vs]<byte value="xd"/>
  v0 - частота передатчика<byte value="xd"/>
  V1, V2 - скорости приемника и источника относительно среды распространения<byte value="xd"/>
  Vs - скорость распространения сигнала в среде<byte value="xd"/>
  Qn1(i), Qn2(i) - углы между лучом зрения с передатчика на приемник при их положении в текущий момент времени (сиреневые линии), соответствующий моменту начала приема i-го условного периода и векторами скоростей, соответственно, приемника и источника.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формулы СТО я не привожу, их можно найти в статье. Формула Сорвела (3) - это формула Лоренца, в которой углы берутся в моменты излучения и приема сигнала (зеленые линии). Мгновенную частоту измерить нельзя: измерить можно только период, то есть время от начала до конца приема.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А за это время приемник и источник успевают сместиться, и углы меняются. Поэтому программа берет среднее из мгновенных значений частоты в начале и в конце периода.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И в отчете, который выводится в отдельном окне, для каждого периода приводятся v1n(i) и v1k(i) - частоты по формуле в начале и в конце периода, их среднее v1(i) и наблюдаемая частота, найденная по моментам Tk1(i-1) и Tk1(i). Флажок «+Создать отчет» открывает и закрывает окно отчета. Формулы в отчете берутся без поправок на аберрацию.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А кроме этого при проведении эксперимента в окошках видны время, номер условного периода, текущие координаты X1, X2, Y1, Y2 и расстояние R. Они обновляются через каждые NC0 шагов. Шаг по времени и NC0 задаются до начала эксперимента.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А еще, прежде чем начать эксперимент, выберите автоматический режим (флажок «Auto») или ручной, в котором после каждого принятого периода программа спрашивает, продолжать ли эксперимент. Кнопка «Остановить» (клавиша Esc) останавливает эксперимент, «Продолжить» (F6) продолжает его, а «Сделать NC0 шагов» (F10) делает один шаг и останавливается.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кроме этого, Вы можете в любой момент очистить рисунок: кнопка «Очистить рисунок» возвращает сетку эксперимента, а «Очистить график» рисует сетку графика. Рисунок сохраняется в файл .bmp с номером из окошка рядом с кнопкой «Сохранить рисунок с №». Масштаб рисунка задается в окошке «Масштаб рисунка, м/см». Анимация верна только тогда, когда скорости по X больше скоростей по Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если Вы решили построить графики в функции от VX1 или VX2, то скорость меняется от -Vs до +Vs. Сначала очистите график кнопкой «Очистить график». По оси X масштаб 0,1 VX/Vs на см, а масштаб по оси Y задается в окошке «Масштаб графика v/v0, ед/см».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если Вы выбрали вид графика «углов Q», то график строится в функции от угла Q с масштабом 9 градусов на см, и на него можно нанести точки эксперимента кнопкой «На график экспериментальные точки».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если Вы перед нажатием на кнопку построения графика отметили флажок «+Создать отчет», то в отчет выводится таблица каждой сотой точки графика, а при нанесении экспериментальных точек - их значения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И еще, если Вы хотите вывести на график свою точку, задайте ее координаты в окошках «X» и «Y» и нажмите кнопку «Поставить точку» или просто щелкните мышью по графику: координаты точки появятся в этих окошках.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При этом величину v1/v0 можно рассчитать для заданных координат и скоростей кнопкой «Расчет и по VX1 и по VX2 с VXsys=» и затем поставить ее на график как точку.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Но при расчете общего эффекта Доплера, когда движется только приемник или только источник, пользуйтесь кнопкой «Расчет по VX1 или VX2 при Alfa=», задав угол Alfa от 0 до 180 градусов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для экспериментов с ионами водорода программа находит в окошке «dL(dv)=» сдвиг спектральной линии, заданной в окошке «L0(v0)» (в ТГц или в нм). Кнопка «X=» решает обратную задачу: по измеренному сдвигу находит скорость X в долях Vs, только по формуле Лоренца.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А вот с экспериментами немецких ученых с ионами лития связана кнопка «Li+»: по формуле (4-3) считаются частоты лазеров vp и va, а по формуле (2) - эффективные частоты v0p и v0a при v0 = 546,467 ТГц. Если в окошке «X» задан 0, строятся графики.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если в окошке &lt;X&gt; задано значение скорости, то расчет делается для одной этой скорости, а флажок «+взять va, vp для» берет частоты лазеров для скоростей ионов из экспериментов: 0,03, 0,064 или 0,338.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если Вы хотите рассчитать частоту приема при любом расположении источника и приемника, откройте кнопкой «Калькулятор» окно калькулятора. В нем положение приемника относительно источника задается в декартовых или в полярных координатах, а скорости - вдоль осей X и Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При этом надо выбрать в рамке формулу расчета и нажать кнопку «Рассчитать частоту приема»; результат v1 появится в своем окошке. Для формулы Сорвела (3) выводятся еще запаздывающее положение источника, время распространения сигнала, расстояние и угол.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Здесь же на калькуляторе можно пересчитать друг в друга скорость, энергию и массу ионов, а кнопкой перейти к окну экспериментов с Мессбауэровскими центрифугами.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На этой форме для того, чтобы построить график, задайте максимальную скорость «Vmax, м/с» и максимальный сдвиг «dv/v max», масштабы осей «MV, (м/с)/см» и «Mdv/v, ед/см», выберите, что движется - поглотитель или излучатель, и теорию: «Классика», «СТО=» с коэффициентом K при b^2 или «СТО точно».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Теперь осталось нажать на кнопку «Построить график». Рисунок сохраняется в файл кнопкой «Сохранить рисунок как» с номером из окошка рядом с ней, экспериментальная точка ставится кнопкой «Поставить на график точку», а кнопка «Очистить рисунок» рисует сетку заново с новыми масштабами.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ну и, наконец, так же просто: кнопка «About» (клавиша F1) открывает это описание, а кнопка «Выход» закрывает все окна программы. Клавиша Tab переходит в каждом окне от элемента к элементу в порядке чтения, а Enter нажимает выбранную кнопку. Язык программы выбирается в меню «Язык / Language».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlo4, версия %1

Эффект Доплера между движущимися источником и приемником: вычислительный эксперимент, теоретические формулы и их графики.

Лицензия: GNU GPL версии 3 или более поздней (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Русский</source>
        <comment>the language of this translation, named in itself</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Сохранить как…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу графика…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу Li+…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык / Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как на рабочем столе / As on the desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПРОГРАММА РАБОТАЕТ НЕ КОРРЕКТНО<byte value="xd"/>
т.к. расчетный период сейчас меньше времени распространения сигнала<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите правильно данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка сохранения изображения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в отчете </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорости источника и приемника должны быть меньше скорости сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорости источника и приемника не должны быть больше скорости сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не могу найти эту точку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка рассчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчетный период не должен быть меньше времени распространения сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка расчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка сохранения</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>2 как 3-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>одночастотная Л или V схема (требуемые значения)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>двухчастотная каскадная или двухфотонная схема (возможная частота)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>             обрабатываем сигналы условного периода № </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> координаты и время источника и приемника для начала и конца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> угол луча зрения в начале приема условного периода = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> отклонение скорости приемника Qn1(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> отклонение скорости источника  Qn2(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> наблюдаемый условный период на приемнике и реальная частота </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> расчетная реальная частота принимаемого сигнала  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> частота в начале условного периода v1n(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> частота в конце условного периода   v1k(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ периода      угол       наблюдаемая частота     расчетная частота </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        1- приемник  2- источник  i - номер условного периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tn2(i)- время начала передачи сигнала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tk1(i)- время конца приема сигнала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tn1(i)- время при приеме сигнала i-го периода, когда источник </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                     начал передачу сигнала следующего периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xn2(i)- коорд. источника в начале передачи сигнала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xk2(i)- коорд. источника в тот момент времени, когда сигнал от </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                           начала i-го периода достиг приемника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xk1(i)- координата приемника в конце приема сигнала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - угол между скоростью приемника и осью X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Qn1(i) - угол между лучом зрения с источника и скоростью приемника </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - угол между скоростью источника и осью X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Qn2(i) - угол между лучом зрения с источника и скоростью источника </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    - условный период колебаний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - частота передатчика </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - периодов передатчика в условном периоде </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>%1 шагов/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без ограничения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Период: %1    T = %2 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>достигнут последний период</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>СТО K*b^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО точно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Классика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tn2(i), с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xn2(i), м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yn2(i), м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tk1(i-1), с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xk1(i-1), м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yk1(i-1), м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dT(i), с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nv0/dT(i), Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v1n(i), Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v1k(i), Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An(i), град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лоренц (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сорвел (3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО (4-4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>углов Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dv1, dv2 точно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dv1, dv2 прибл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>угол излучения, град: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vp, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>va, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v0p, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v0a, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точка V, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точка dv/v</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Координата X приемника в момент T00, м (км)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость приемника вдоль оси X, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X источника в момент T00, м (км)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость источника вдоль оси X, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y приемника в момент T00, м (км)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость приемника вдоль оси Y, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y источника в момент T00, м (км)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость источника вдоль оси Y, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущая координата X приемника во время опыта, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущая координата X источника во время опыта, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущая координата Y приемника во время опыта, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущая координата Y источника во время опыта, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние R от приемника до точки, где источник начал текущий период, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Условный период T00, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг модели по времени, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость распространения сигнала Vs, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число периодов передатчика в одном условном периоде T00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер текущего условного периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC0: число шагов модели между обновлениями рисунка и окошек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб рисунка: метров (километров) на сантиметр сетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущее время модели, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер файла рисунка: Vexlo, номер, .bmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость ионного пучка в долях c, для которой берутся частоты лазеров опыта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Несмещенная длина волны (нм) или частота (ТГц) спектральной линии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвиг длины волны или частоты линии: результат расчета или измеренный сдвиг для «X=»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VXsys: скорость системы отсчета вдоль оси X, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alfa: угол между лучом зрения и осью X, градусы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб графика: единиц v/v0 на сантиметр сетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X точки графика: скорость в долях Vs или угол Q в градусах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y точки графика: отношение частот v1/v0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать вычислительный эксперимент с начальных положений тел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить эксперимент в конце текущего шага</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить остановленный эксперимент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделать один шаг эксперимента и остановиться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стереть рисунок и нарисовать пустую сетку сцены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок в файл Vexlo, номер, .bmp в текущей папке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нанести на график наблюдаемые частоты первых 20 периодов последнего опыта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть описание программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть калькулятор частоты приема для одного положения тел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить график выбранной формулы в функции от величины, выбранной под кнопкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать условный период T00: найти положения тел на период раньше и нарисовать их</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нарисовать пустую сетку графика для выбранной величины</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поставить на график точку из окошек X и Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть все окна и завершить программу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отношение v/v0, когда движется только приемник (VX1) или только источник (VX2) со скоростью X·Vs, при угле луча зрения Alfa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отношение v/v0 и сдвиг линии для заданных положений и скоростей в системе отсчета, движущейся вдоль оси X со скоростью VXsys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость X в долях Vs по измеренному сдвигу dL линии L0, по формуле Лоренца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частоты лазеров для спектроскопии быстрого пучка ионов лития</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автоматический режим; без него опыт останавливается после каждого принятого периода и спрашивает, продолжать ли</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисовать колебания передатчика синусоидой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выводить отчет в окно отчета; снятый флажок закрывает отчет вместе с его текстом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Писать на рисунке моменты времени и координаты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Айвса (4-5): формула Лоренца (2) с двумя релятивистскими множителями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема поправок на аберрацию (3-2-2) вместо (3-2-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Взять частоты лазеров опыта при скорости ионов в окошке справа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Считать отношения длин волн вместо отношений частот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Лоренца (2) по текущим положениям тел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Сорвела (3): луч зрения из точки, где источник излучил сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула специальной теории относительности (4-4) и ее варианты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант (4-1) формулы СТО; отмечается не больше одного варианта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант (4-2) формулы СТО; отмечается не больше одного варианта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант (4-3) формулы СТО; отмечается не больше одного варианта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Релятивистские множители по проекциям скоростей на луч зрения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координаты в метрах, скорости в метрах в секунду</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координаты в километрах, скорости в километрах в секунду</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График и расчеты в функции от скорости приемника VX1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График и расчеты в функции от скорости источника VX2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График в функции от угла луча зрения Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без поправок на аберрацию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приближенные поправки на аберрацию (3-2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точные поправки на аберрацию (3-2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исходные данные для звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исходные данные для света, в километрах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок опыта и графиков; щелчок по графику ставит точку в окошки X и Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть описание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание программы: как ставить опыт, выбирать формулы, строить графики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X источника, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y источника, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X приемника, м (в полярных координатах результат)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y приемника, м (в полярных координатах результат)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от источника до приемника, м (в декартовых координатах результат)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Направление от источника на приемник от оси X, градусы (в декартовых координатах результат)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость источника вдоль оси X, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость источника вдоль оси Y, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость приемника вдоль оси X, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость приемника вдоль оси Y, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость распространения сигнала Vs, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота передатчика v0, Гц; ее берет и следующий опыт главного окна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота v1, которую регистрирует приемник, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от точки, где источник излучил сигнал, до приемника, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Направление луча зрения от оси X, градусы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время движения сигнала от источника до приемника, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энергия иона, кэВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масса иона, кг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость иона в долях скорости света</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дополнить положение приемника в выбранных координатах: R и Alfa из X, Y или X, Y из R и Alfa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассчитать частоту v1, которую регистрирует приемник, по выбранной формуле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энергия иона по его массе и скорости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масса иона по его энергии и скорости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость иона по его энергии и массе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть окно опытов с Мессбауэровскими центрифугами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение приемника по координатам X1, Y1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение приемника по расстоянию R и углу Alfa от источника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Лоренца (2) по текущим положениям</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Сорвела (3): из положения, в котором источник послал сигнал, приходящий сейчас</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать текст отчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить текст отчета в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу периодов опыта для электронной таблицы (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прокрутить отчет по вертикали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прокрутить отчет по горизонтали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет о последнем опыте или графике</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наибольшая скорость ротора на графике, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наибольший относительный сдвиг частоты dv/v на графике, вверх и вниз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб скорости: м/с на сантиметр сетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб сдвига: единиц dv/v на сантиметр сетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость ротора измеренной точки, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Измеренный относительный сдвиг частоты dv/v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить график выбранной теории в последней сетке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нарисовать сетку заново по наибольшим значениям и масштабам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поставить на график измеренную точку (V, dv/v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить график в файл Vexlo, номер, .bmp в текущей папке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На роторе движется поглотитель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На роторе движется излучатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО приближенно: dv/v = K·b², b = V/c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент K при b² теории «СТО=»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО точно: замедление времени движущихся часов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Классическая формула: сигнал пересекает движение ротора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График dv/v в функции от скорости ротора V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвинуть график по вертикали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвинуть график по горизонтали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Темп опыта: шагов модели в секунду; шаги и результаты от него не зависят</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Калькулятор Vexlo4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет Vexlo4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксперименты с Мессбауэровскими центрифугами         Vexlo4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

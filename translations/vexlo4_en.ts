<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Captions</name>
    <message>
        <source>поглотитель</source>
        <translation>absorber</translation>
    </message>
    <message>
        <source>излучатель</source>
        <translation>emitter</translation>
    </message>
    <message>
        <source>СТО=</source>
        <translation>SR=</translation>
    </message>
    <message>
        <source>СТО точно</source>
        <translation>SR exact</translation>
    </message>
    <message>
        <source>Классика</source>
        <translation>Classical</translation>
    </message>
    <message>
        <source>R, м=</source>
        <translation>R, m=</translation>
    </message>
    <message>
        <source> шаг, с</source>
        <translation> step, s</translation>
    </message>
    <message>
        <source>Vs, м/с (км/с)</source>
        <translation>Vs, m/s (km/s)</translation>
    </message>
    <message>
        <source>Nv0, шт=</source>
        <translation>Nv0 =</translation>
    </message>
    <message>
        <source>№ условного периода Т00 =</source>
        <translation>Period No. (T00) =</translation>
    </message>
    <message>
        <source>T, с</source>
        <translation>T, s</translation>
    </message>
    <message>
        <source>Масштаб графика v/v0, ед/см</source>
        <translation>Graph scale v/v0, 1/cm</translation>
    </message>
    <message>
        <source>Начать эксперимент</source>
        <translation>Start experiment</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Сделать NC0 шагов</source>
        <translation>Take NC0 steps</translation>
    </message>
    <message>
        <source>Очистить рисунок</source>
        <translation>Clear picture</translation>
    </message>
    <message>
        <source>Сохранить рисунок с №</source>
        <translation>Save picture No.</translation>
    </message>
    <message>
        <source>На график экспериментальные точки</source>
        <translation>Experimental points on the graph</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Построить график в функции от</source>
        <translation>Plot the graph as a function of</translation>
    </message>
    <message>
        <source>Задать T00, с</source>
        <translation>Set T00, s</translation>
    </message>
    <message>
        <source>Очистить график</source>
        <translation>Clear graph</translation>
    </message>
    <message>
        <source>Поставить точку</source>
        <translation>Mark point</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Расчет по VX1 или VX2 при Alfa=</source>
        <translation>Calculate by VX1 or VX2 at Alfa=</translation>
    </message>
    <message>
        <source>Расчет и по VX1 и по VX2 с VXsys=</source>
        <translation>Calc. by VX1 and VX2 at VXsys=</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>+Создать отчет</source>
        <translation>+Create report</translation>
    </message>
    <message>
        <source>+ текст расчетов</source>
        <translation>+ times, coords</translation>
    </message>
    <message>
        <source>+взять va, vp для</source>
        <translation>+take va, vp for</translation>
    </message>
    <message>
        <source>Лоренц (2)</source>
        <translation>Lorentz (2)</translation>
    </message>
    <message>
        <source>Сорвел (3)</source>
        <translation>Sorvel (3)</translation>
    </message>
    <message>
        <source>СТО (4-4) v=v0*( 1-V/Vs)</source>
        <translation>SR (4-4) v=v0*( 1-V/Vs)</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>км</source>
        <translation>km</translation>
    </message>
    <message>
        <source>углов Q</source>
        <translation>angle Q</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>прибл.</source>
        <translation>approx.</translation>
    </message>
    <message>
        <source>точно</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>звук</source>
        <translation>sound</translation>
    </message>
    <message>
        <source>свет</source>
        <translation>light</translation>
    </message>
    <message>
        <source>теоретические расчеты по формуле</source>
        <translation>theoretical calculation by formula</translation>
    </message>
    <message>
        <source>исходные данные</source>
        <translation>starting values</translation>
    </message>
    <message>
        <source>Масштаб рисунка, м/см</source>
        <translation>Picture scale, m/cm</translation>
    </message>
    <message>
        <source>Масштаб для рисунка,м/см</source>
        <translation>Picture scale, m/cm</translation>
    </message>
    <message>
        <source>Масштаб для рисунка,км/см</source>
        <translation>Picture scale, km/cm</translation>
    </message>
    <message>
        <source>Описание можно прокручивать, выделять и копировать (Ctrl+C).</source>
        <translation>The description can be scrolled, selected and copied (Ctrl+C).</translation>
    </message>
    <message>
        <source>Vexlo4: эффект Доплера в модели и по формулам,
чтобы каждую формулу можно было проверить опытом.</source>
        <translation>Vexlo4: the Doppler effect in a model and by the formulas,
so that every formula can be tested by experiment.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>X2, м</source>
        <translation>X2, m</translation>
    </message>
    <message>
        <source>Y2, м</source>
        <translation>Y2, m</translation>
    </message>
    <message>
        <source>X1, м</source>
        <translation>X1, m</translation>
    </message>
    <message>
        <source>Y1, м</source>
        <translation>Y1, m</translation>
    </message>
    <message>
        <source>R, м</source>
        <translation>R, m</translation>
    </message>
    <message>
        <source>Alfa, град</source>
        <translation>Alfa, deg</translation>
    </message>
    <message>
        <source>VX2, м/с</source>
        <translation>VX2, m/s</translation>
    </message>
    <message>
        <source>VY2, м/с</source>
        <translation>VY2, m/s</translation>
    </message>
    <message>
        <source>VX1, м/с</source>
        <translation>VX1, m/s</translation>
    </message>
    <message>
        <source>VY1, м/с</source>
        <translation>VY1, m/s</translation>
    </message>
    <message>
        <source>Vs, м/с</source>
        <translation>Vs, m/s</translation>
    </message>
    <message>
        <source>v0, Гц</source>
        <translation>v0, Hz</translation>
    </message>
    <message>
        <source>v1, Гц</source>
        <translation>v1, Hz</translation>
    </message>
    <message>
        <source> R, м</source>
        <translation> R, m</translation>
    </message>
    <message>
        <source> при времени движения сигнала до приемника,  с</source>
        <translation> with the signal&apos;s travel time to the receiver,  s</translation>
    </message>
    <message>
        <source>E, кэВ</source>
        <translation>E, keV</translation>
    </message>
    <message>
        <source>m, кг</source>
        <translation>m, kg</translation>
    </message>
    <message>
        <source>Задать координаты</source>
        <translation>Set coordinates</translation>
    </message>
    <message>
        <source>Рассчитать частоту приема</source>
        <translation>Compute received frequency</translation>
    </message>
    <message>
        <source>Перейти к экспериментам с эффектом Мессбауэра</source>
        <translation>Go to the Mössbauer-effect experiments</translation>
    </message>
    <message>
        <source>декартовы</source>
        <translation>Cartesian</translation>
    </message>
    <message>
        <source>полярные</source>
        <translation>polar</translation>
    </message>
    <message>
        <source>Лоренц</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>Сорвел</source>
        <translation>Sorvel</translation>
    </message>
    <message>
        <source>Координаты приемника </source>
        <translation>Receiver coordinates </translation>
    </message>
    <message>
        <source>Формула для расчета</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>координаты источника и приемника задаются для текущего времени, но по формуле Сорвела  рассчет ведется с учетом запаздывания по координатам, т.е. с учетом времени движения сигнала от источника до приемника и получается</source>
        <translation>the coordinates of source and receiver are given for the current time, but Sorvel&apos;s formula takes the retardation of the coordinates into account, i.e. the signal&apos;s travel time from the source to the receiver, and gives</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Сохранить таблицу…</source>
        <translation>Save table…</translation>
    </message>
    <message>
        <source>Vmax, м/с</source>
        <translation>Vmax, m/s</translation>
    </message>
    <message>
        <source>MV, (м/с)/см</source>
        <translation>MV, (m/s)/cm</translation>
    </message>
    <message>
        <source>Mdv/v, ед/см</source>
        <translation>Mdv/v, 1/cm</translation>
    </message>
    <message>
        <source>V, м/с</source>
        <translation>V, m/s</translation>
    </message>
    <message>
        <source>Построить график</source>
        <translation>Plot graph</translation>
    </message>
    <message>
        <source>Поставить на график точку</source>
        <translation>Mark point on graph</translation>
    </message>
    <message>
        <source>Сохранить рисунок как</source>
        <translation>Save picture No.</translation>
    </message>
    <message>
        <source>движется</source>
        <translation>moving</translation>
    </message>
    <message>
        <source>теория</source>
        <translation>theory</translation>
    </message>
    <message>
        <source>Темп:</source>
        <translation>Pace:</translation>
    </message>
    <message>
        <source>Условный период звучит, с</source>
        <translation>Sound of one period, s</translation>
    </message>
    <message>
        <source>Сохранить звук…</source>
        <translation>Save sound…</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Название и заметка сохраняются
вместе с постановкой.</source>
        <translation>The title and the note are saved
with the set-up.</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>варьировать</source>
        <translation>vary</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>точек</source>
        <translation>points</translation>
    </message>
    <message>
        <source>до периода</source>
        <translation>to period</translation>
    </message>
    <message>
        <source>Провести серию</source>
        <translation>Run the series</translation>
    </message>
    <message>
        <source>Вписать</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>График в функции от</source>
        <translation>Graph as a function of</translation>
    </message>
    <message>
        <source>Фронты от излучения</source>
        <translation>Fronts from emission</translation>
    </message>
    <message>
        <source>Отражатель включен</source>
        <translation>Reflector on</translation>
    </message>
    <message>
        <source>период %1</source>
        <translation>period %1</translation>
    </message>
    <message>
        <source>Сигнал</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>ни один период еще не принят целиком</source>
        <translation>no period received whole yet</translation>
    </message>
    <message>
        <source>период %1, слышен в обратном порядке</source>
        <translation>period %1, heard in reverse order</translation>
    </message>
    <message>
        <source>Периодов в окне</source>
        <translation>Periods shown</translation>
    </message>
</context>
<context>
    <name>Experiments</name>
    <message>
        <source>Сирена проезжает мимо слушателя (звук)</source>
        <translation>A siren passes a listener (sound)</translation>
    </message>
    <message>
        <source>Слушатель едет к неподвижному источнику (звук)</source>
        <translation>A listener drives toward a source at rest (sound)</translation>
    </message>
    <message>
        <source>Поперечный эффект Доплера (свет, луч зрения под 90°)</source>
        <translation>The transverse Doppler effect (light, line of sight at 90°)</translation>
    </message>
    <message>
        <source>Айвс и Стилуэлл (1938): замедление времени в каналовых лучах</source>
        <translation>Ives and Stilwell (1938): time dilation in canal rays</translation>
    </message>
    <message>
        <source>Ионы лития в накопительных кольцах: два лазера и замедление времени</source>
        <translation>Lithium ions in storage rings: two lasers and time dilation</translation>
    </message>
    <message>
        <source>Кюндиг (1963): поглотитель на роторе центрифуги</source>
        <translation>Kündig (1963): the absorber on a centrifuge&apos;s rotor</translation>
    </message>
    <message>
        <source>Летучая мышь и мотылек: эхо от движущейся цели (звук)</source>
        <translation>A bat and a moth: the echo from a moving target (sound)</translation>
    </message>
    <message>
        <source>Радар (передатчик и приемник в одной точке, в начале координат) стоит у дороги; автомобиль — отражатель — едет прямо на него со скоростью 100 км/ч = 27,78 м/с и в момент T00 находится в 30 м. Частота радара 24,125 ГГц, сигнал идет со скоростью света 299&#xa0;792&#xa0;458 м/с. Окно «Отражатель» (меню «Опыты») задает место и скорость автомобиля; отражатель включен.

Волны в 24 ГГц по одной не проследить: условный период T00 = 20 нс вмещает Nv0 = 482,5 колебаний радара, а момент, когда фронт каждого условного периода достигает автомобиля и когда его эхо возвращается к радару, программа находит точно. Опыт измеряет отношение частот; биения — это отношение·v0 − v0.

Что нажать:
1. Нажмите «Задать T00, с».
2. Нажмите «Начать эксперимент»; когда № условного периода дойдет до 6 (T ≈ 0,28 мкс), нажмите «Остановить».

На что смотреть: красные фронты идут от радара к автомобилю, оранжевые — от автомобиля обратно к радару. В отчете после сводной таблицы — таблица эха: моменты отражения Tk3 и приема Tk1 начала каждого периода, частота, которую принимает сам автомобиль, частота эха, три формулы эха и биения.

Что получается: автомобиль принимает 24&#xa0;125&#xa0;002&#xa0;235,34 Гц, эхо возвращается с частотой 24&#xa0;125&#xa0;004&#xa0;470,69 Гц, биения — 4&#xa0;470,69 Гц в каждом периоде. Все три формулы эха дают то же: у неподвижного радара классическая формула совпадает с (Vs + v·cos θ1)/(Vs − v·cos θ2) и с релятивистской (1 + β)/(1 − β), которая для света и отражателя, идущего прямо на радар, точна.

Опубликованный расчет: по частоте биений прямого и отраженного сигналов, Δf = 2·v·f0/c, радар и показывает скорость (R. Nave, HyperPhysics, «Police RADAR», Georgia State University); при 24,125 ГГц и 100 км/ч Δf = 2 · 27,7778 · 24,125·10⁹ / 299&#xa0;792&#xa0;458 = 4&#xa0;470,7 Гц. Так же поверяют радары K-диапазона: имитатор сдвигает принятый сигнал 24 ГГц на доплеровский сдвиг автомобиля от 25 до 200 км/ч — C. Weil, D. Camell, D. Novotny, R. Johnk (NIST), «Across-the-Road Photo Traffic Radars: New Calibration Techniques», Microwave &amp; Radar Week, Варшава (2004).</source>
        <translation>The radar (transmitter and receiver at one point, the origin) stands by the road; a car, the reflector, drives straight at it at 100 km/h = 27.78 m/s and at time T00 is 30 m away. The radar&apos;s frequency is 24.125 GHz, the signal travels at the speed of light, 299&#xa0;792&#xa0;458 m/s. The &quot;Reflector&quot; window (menu &quot;Experiments&quot;) holds the car&apos;s place and speed; the reflector is on.

Waves of 24 GHz cannot be followed one by one: the conventional period T00 = 20 ns holds Nv0 = 482.5 oscillations of the radar, and the moments at which the front of each conventional period reaches the car and its echo comes back to the radar are found exactly. The experiment measures the ratio of the frequencies; the beat is ratio·v0 − v0.

What to press:
1. Press &quot;Set T00, s&quot;.
2. Press &quot;Start experiment&quot;; when the number of the conventional period, &quot;Period No. (T00) =&quot;, reaches 6 (T ≈ 0.28 µs), press &quot;Stop&quot;.

What to watch: red fronts go from the radar to the car, orange ones from the car back to the radar. After the summary table the report gives the table of the echo: the moments of reflection Tk3 and of reception Tk1 of the start of each period, the frequency the car itself receives, the echo&apos;s frequency, three formulas of the echo and the beat.

What comes out: the car receives 24&#xa0;125&#xa0;002&#xa0;235.34 Hz, the echo comes back at 24&#xa0;125&#xa0;004&#xa0;470.69 Hz, the beat is 4&#xa0;470.69 Hz in every period. All three formulas of the echo give the same: for a radar at rest the classical formula equals (Vs + v·cos θ1)/(Vs − v·cos θ2) and the relativistic (1 + β)/(1 − β), which is exact for light and a reflector coming straight at the radar.

The published calculation: the radar shows the speed from the beat of the direct and the reflected signals, Δf = 2·v·f0/c (R. Nave, HyperPhysics, &quot;Police RADAR&quot;, Georgia State University); at 24.125 GHz and 100 km/h Δf = 2 · 27.7778 · 24.125·10⁹ / 299&#xa0;792&#xa0;458 = 4&#xa0;470.7 Hz. K-band radars are calibrated the same way: a simulator shifts the 24 GHz signal it receives by the Doppler shift of a car at 25 to 200 km/h — C. Weil, D. Camell, D. Novotny, R. Johnk (NIST), &quot;Across-the-Road Photo Traffic Radars: New Calibration Techniques&quot;, Microwave &amp; Radar Week, Warsaw (2004).</translation>
    </message>
    <message>
        <source>Радар скорости: эхо от автомобиля (24,125 ГГц)</source>
        <translation>A speed radar: the echo from a car (24.125 GHz)</translation>
    </message>
    <message>
        <source>Ультразвук кровотока: эхо от крови (5 МГц, 60°)</source>
        <translation>Ultrasound of blood flow: the echo from blood (5 MHz, 60°)</translation>
    </message>
    <message>
        <source>Летучая мышь (излучатель и приемник вместе) летит вдоль оси X со скоростью 5 м/с и кричит на 40 кГц; мотылек — отражатель — в 3 м впереди летит ей навстречу со скоростью 1 м/с. Звук в воздухе 343 м/с. Здесь движется и сам «радар» — мышь.

Что нажать:
1. Нажмите «Задать T00, с».
2. Нажмите «Начать эксперимент»; когда № условного периода дойдет до 6 (T ≈ 21 мс), нажмите «Остановить».

На что смотреть: красные фронты идут от мыши к мотыльку, оранжевые — от мотылька к мыши, которая летит им навстречу. В отчете после сводной таблицы — таблица эха.

Что получается: мотылек принимает 40&#xa0;710,06 Гц = 40&#xa0;000·344/338, мышь слышит эхо 41&#xa0;424,27 Гц = 40&#xa0;000·(344/338)·(348/342): биения 1&#xa0;424,27 Гц, одни и те же в каждом периоде. Формула по лучам зрения с относительной скоростью 6 м/с, 40&#xa0;000·(343 + 6)/(343 − 6), дает 41&#xa0;424,33 Гц: в системе воздуха она верна лишь приближенно, так как мышь сама движется в воздухе.
Отметьте «Звук», выберите рядом «вместе» и повторите опыт в заданном темпе: при тоне передатчика 440 Гц слышны биения около 15,7 Гц (440·0,0356).

Опубликованный разбор: двойной доплеровский сдвиг эха, f′ = f·(v ± vприемника)/(v ∓ vисточника) дважды — сначала мотылек приемник, затем источник: OpenStax, «University Physics», т. 1 (2016), разд. 17.7 «The Doppler Effect»; D. Halliday, R. Resnick, J. Walker, «Fundamentals of Physics», 10-е изд. (2014), гл. 17 — эхо, по которому охотится летучая мышь.</source>
        <translation>A bat (emitter and receiver together) flies along the X axis at 5 m/s and calls at 40 kHz; a moth, the reflector, 3 m ahead flies toward it at 1 m/s. Sound travels at 343 m/s in air. Here the &quot;radar&quot;, the bat, moves too.

What to press:
1. Press &quot;Set T00, s&quot;.
2. Press &quot;Start experiment&quot;; when the number of the conventional period, &quot;Period No. (T00) =&quot;, reaches 6 (T ≈ 21 ms), press &quot;Stop&quot;.

What to watch: red fronts go from the bat to the moth, orange ones from the moth to the bat, which flies toward them. After the summary table the report gives the table of the echo.

What comes out: the moth receives 40&#xa0;710.06 Hz = 40&#xa0;000·344/338, the bat hears the echo at 41&#xa0;424.27 Hz = 40&#xa0;000·(344/338)·(348/342): a beat of 1&#xa0;424.27 Hz, the same in every period. The formula by lines of sight with the relative speed of 6 m/s, 40&#xa0;000·(343 + 6)/(343 − 6), gives 41&#xa0;424.33 Hz: in the frame of the air it holds only approximately, since the bat itself moves through the air.
Tick &quot;Sound&quot;, choose &quot;together&quot; beside it and repeat the experiment at the chosen pace: with the transmitter&apos;s tone at 440 Hz a beat of about 15.7 Hz is heard (440·0.0356).

The published analysis: the double Doppler shift of an echo, f′ = f·(v ± v_receiver)/(v ∓ v_source) twice — first the moth is the receiver, then the source: OpenStax, &quot;University Physics&quot;, vol. 1 (2016), sec. 17.7 &quot;The Doppler Effect&quot;; D. Halliday, R. Resnick, J. Walker, &quot;Fundamentals of Physics&quot;, 10th ed. (2014), ch. 17 — the echo by which a bat hunts.</translation>
    </message>
    <message>
        <source>Ультразвуковой датчик (излучатель и приемник в одной точке, в начале координат) посылает 5 МГц вдоль оси X; кровь — отражатель — течет со скоростью 0,5 м/с под углом 60° к лучу, к датчику: VX3 = −0,25 м/с, VY3 = 0,433 м/с (0,5·sin 60°). Скорость звука в мягких тканях 1&#xa0;540 м/с. Клетка крови в 15,4 мм от датчика пересекает ось луча в середине 4-го периода, когда луч и ее скорость образуют ровно 60°: отсюда ее место в момент T00 в окне «Отражатель» (Y3n = −5,4 мкм).

Условный период T00 = 1 мкс вмещает 5 колебаний датчика, шаг 10 нс; за опыт клетка сдвигается на несколько микрометров, а клетка сетки на рисунке — 0,5 мм.

Что нажать:
1. Нажмите «Задать T00, с».
2. Нажмите «Начать эксперимент»; когда № условного периода дойдет до 6 (T ≈ 24 мкс), нажмите «Остановить».

На что смотреть: красные фронты идут от датчика к крови, оранжевые — обратно. В отчете после сводной таблицы — таблица эха: моменты отражения и приема, частота, которую принимает сама кровь, частота эха, формулы эха и биения.

Что получается: в 4-м периоде кровь принимает 5&#xa0;000&#xa0;811,69 Гц, биения — 1&#xa0;623,64 Гц: точная классическая формула (c + v·cos θ)/(c − v·cos θ) дает те же 1&#xa0;623,64 Гц, а формула учебника 2·f0·v·cos θ/c = 2 · 5·10⁶ · 0,5 · 0,5 / 1&#xa0;540 = 1&#xa0;623,38 Гц пренебрегает v·cos θ рядом с c. От периода к периоду биения меняются на 0,08 Гц (1&#xa0;623,88; 1&#xa0;623,80; 1&#xa0;623,72; 1&#xa0;623,64 Гц): клетка пересекает луч, и угол между ее скоростью и лучом зрения меняется; поэтому прибору и нужен точный угол.

Опубликованный пример: J. T. Bushberg, J. A. Seibert, E. M. Leidholdt, J. M. Boone, «The Essential Physics of Medical Imaging», 3-е изд. (2012), гл. 14 «Ultrasound»: доплеровский сдвиг f_D = 2·f0·v·cos θ / c при c = 1&#xa0;540 м/с в мягких тканях; для 5 МГц, 0,5 м/с и 60° — 1&#xa0;623 Гц.</source>
        <translation>An ultrasound probe (emitter and receiver at one point, the origin) sends 5 MHz along the X axis; blood, the reflector, flows at 0.5 m/s at 60° to the beam, toward the probe: VX3 = −0.25 m/s, VY3 = 0.433 m/s (0.5·sin 60°). The speed of sound in soft tissue is 1&#xa0;540 m/s. A blood cell 15.4 mm from the probe crosses the axis of the beam in the middle of the 4th period, when the beam and its velocity make exactly 60°: hence its place at time T00 in the &quot;Reflector&quot; window (Y3n = −5.4 µm).

The conventional period T00 = 1 µs holds 5 oscillations of the probe, the step is 10 ns; during the experiment the cell moves a few micrometres, while a square of the picture&apos;s grid is 0.5 mm.

What to press:
1. Press &quot;Set T00, s&quot;.
2. Press &quot;Start experiment&quot;; when the number of the conventional period, &quot;Period No. (T00) =&quot;, reaches 6 (T ≈ 24 µs), press &quot;Stop&quot;.

What to watch: red fronts go from the probe to the blood, orange ones back. After the summary table the report gives the table of the echo: the moments of reflection and reception, the frequency the blood itself receives, the echo&apos;s frequency, the formulas of the echo and the beat.

What comes out: in the 4th period the blood receives 5&#xa0;000&#xa0;811.69 Hz and the beat is 1&#xa0;623.64 Hz: the exact classical formula (c + v·cos θ)/(c − v·cos θ) gives the same 1&#xa0;623.64 Hz, while the textbook&apos;s formula 2·f0·v·cos θ/c = 2 · 5·10⁶ · 0.5 · 0.5 / 1&#xa0;540 = 1&#xa0;623.38 Hz neglects v·cos θ beside c. From period to period the beat changes by 0.08 Hz (1&#xa0;623.88; 1&#xa0;623.80; 1&#xa0;623.72; 1&#xa0;623.64 Hz): the cell crosses the beam, and the angle between its velocity and the line of sight changes; that is why the device needs the angle exactly.

The published example: J. T. Bushberg, J. A. Seibert, E. M. Leidholdt, J. M. Boone, &quot;The Essential Physics of Medical Imaging&quot;, 3rd ed. (2012), ch. 14 &quot;Ultrasound&quot;: the Doppler shift f_D = 2·f0·v·cos θ / c with c = 1&#xa0;540 m/s in soft tissue; for 5 MHz, 0.5 m/s and 60°, 1&#xa0;623 Hz.</translation>
    </message>
    <message>
        <source>Айвс и Стилуэлл наблюдали линию Hβ (486,133 нм) возбужденных атомов водорода в каналовых лучах. Ионы H₂⁺, разогнанные напряжением 18&#xa0;350 В, распадаются на атомы H, которые сохраняют скорость ионов, — поэтому скорость находят по массе иона H₂⁺. Спектрограф смотрел на пучок с торца, и атомы летели к нему: прямо он видел свет, посланный атомами вперед, по их скорости (угол 0°), а в зеркале позади пучка — свет, посланный назад, против скорости (угол 180°).

Что нажать:
1. В калькуляторе нажмите «V = sqrt(2 * E / m)»: E = 18,35 кэВ и m = 3,346155E-27 кг (масса иона H₂⁺) дают V/Vsv = 0,0044218 (β); это число уже стоит в окошке «X» главного окна.
2. В главном окне нажмите «Расчет по VX1 или VX2 при Alfa=» (Alfa = 0; движется источник, «VX2»; формула (4-3) для длин волн, «L/L0»): dL(dv) = −2,145 нм — свет, посланный атомами вперед, смещен в синюю сторону.
3. Впишите Alfa = 180 и снова нажмите «Расчет по VX1 или VX2 при Alfa=»: dL(dv) = +2,154 нм — свет, посланный назад, смещен в красную сторону.

На что смотреть: сдвиги не равны. Их среднее (−2,14485 + 2,15436)/2 = +0,00475 нм (в пределах 0,0001 нм) = (γ − 1)·λ0 — сдвиг середины двух линий в красную сторону из-за замедления времени; при Alfa = 90 формула (4-3) дает его сразу. С «Лоренц (2)» сдвиги −2,150 и +2,150 нм, а среднее 0: классическая теория такого сдвига не знает.

Опубликованный результат: H. E. Ives, G. R. Stilwell, «An experimental study of the rate of a moving atomic clock», Journal of the Optical Society of America 28, 215–226 (1938): середина смещенных линий сдвинута к красному краю на (γ − 1)·λ0 в пределах точности измерения — первое прямое наблюдение замедления хода движущихся часов.</source>
        <translation>Ives and Stilwell observed the Hβ line (486.133 nm) of excited hydrogen atoms in canal rays. H₂⁺ ions accelerated by 18&#xa0;350 V break up into H atoms that keep the ions&apos; speed, which is why the speed is found from the mass of the H₂⁺ ion. The spectrograph viewed the beam end-on, the atoms flying toward it: directly it saw the light the atoms send forward, along their velocity (angle 0°), and in a mirror behind the beam the light they send backward, against their velocity (angle 180°).

What to press:
1. In the calculator press &quot;V = sqrt(2 * E / m)&quot;: E = 18.35 keV and m = 3.346155E-27 kg (the mass of an H₂⁺ ion) give V/Vsv = 0.0044218 (β); this number already stands in the box &quot;X&quot; of the main window.
2. In the main window press &quot;Calculate by VX1 or VX2 at Alfa=&quot; (Alfa = 0; the source moves, &quot;VX2&quot;; formula (4-3) for wavelengths, &quot;L/L0&quot;): dL(dv) = −2.145 nm: the light the atoms send forward is shifted to the blue.
3. Type Alfa = 180 and press &quot;Calculate by VX1 or VX2 at Alfa=&quot; again: dL(dv) = +2.154 nm: the light sent backward is shifted to the red.

What to watch: the shifts are not equal. Their mean (−2.14485 + 2.15436)/2 = +0.00475 nm (within 0.0001 nm) = (γ − 1)·λ0 is the shift of the middle of the two lines to the red by time dilation; at Alfa = 90 formula (4-3) gives it at once. With &quot;Lorentz (2)&quot; the shifts are −2.150 and +2.150 nm and their mean 0: the classical theory knows no such shift.

The published result: H. E. Ives, G. R. Stilwell, &quot;An experimental study of the rate of a moving atomic clock&quot;, Journal of the Optical Society of America 28, 215–226 (1938): the middle of the shifted lines is displaced toward the red by (γ − 1)·λ0 within the accuracy of the measurement, the first direct observation of the slowing of a moving clock.</translation>
    </message>
    <message>
        <source>Сирена (источник, 10 кГц) едет вдоль оси X со скоростью 30 м/с (108 км/ч) и проезжает мимо слушателя (приемника), который стоит в 50 м от дороги. Скорость звука 331 м/с; условный период 2 с — это 20&#xa0;000 колебаний сирены.

Что нажать:
1. Нажмите «Задать T00, с»: программа покажет сирену и слушателя за период до начала опыта.
2. Нажмите «Начать эксперимент»; когда сирена уедет далеко и № условного периода дойдет до 21 (T ≈ 39,6 с), нажмите «Остановить».
Чтобы повторить опыт на чистом рисунке, сначала нажмите «Очистить рисунок»: «Задать T00, с» и «Начать эксперимент» рисуют поверх прежнего рисунка.

На что смотреть: отмечено «Фронты от излучения» — фронт каждого периода растет от точки, где сирена его послала, пока не дойдет до слушателя, и все фронты в пути видны сразу: впереди сирены они сгущаются, позади редеют (подписи времен и координат выключены, «+ текст расчетов»); отчет сравнивает наблюдаемую частоту (из моментов приема) с расчетной по формуле Сорвела (3), которая берет луч зрения из точки, где сирена послала сигнал.

Что получается: в 1-м периоде слушатель принимает 10&#xa0;992,5 Гц (по формуле (3) тоже 10&#xa0;992,5 Гц), в 19-м, после проезда, — 9&#xa0;172,6 Гц (по формуле тоже 9&#xa0;172,6 Гц). Вдали от слушателя (периоды 1–7 и 13–19) наблюдаемая и расчетная частоты совпадают в пределах 3 Гц; при проезде (9–11-й периоды) тон падает. Классические пределы вдали: f·Vs/(Vs − V) = 10&#xa0;996,7 Гц при приближении и f·Vs/(Vs + V) = 9&#xa0;169,0 Гц при удалении.

Выберите «Лоренц (2)» и повторите опыт: формула (2) берет луч зрения не из точки, где сирена послала сигнал, а по одновременным положениям сирены и слушателя в момент p·T00 и при проезде опережает наблюдаемую частоту на период: в 9-м периоде по формуле (2) 10&#xa0;374 Гц (столько же по формуле (3) в 10-м), а слушатель принимает 10&#xa0;851 Гц.

Опубликованный опыт: C. H. D. Buys Ballot, «Akustische Versuche auf der Niederländischen Eisenbahn, nebst gelegentlichen Bemerkungen zur Theorie des Hrn. Prof. Doppler», Annalen der Physik und Chemie 66, 321–351 (1845). Трубачи играли один тон на открытой платформе поезда между Утрехтом и Маарсеном; музыканты у дороги слышали его выше, пока поезд приближался, и ниже, когда он удалялся, — как предсказал Доплер (1842).</source>
        <translation>A siren (the source, 10 kHz) drives along the X axis at 30 m/s (108 km/h) and passes a listener (the receiver) standing 50 m from the road. The speed of sound is 331 m/s; the conventional period of 2 s is 20&#xa0;000 oscillations of the siren.

What to press:
1. Press &quot;Set T00, s&quot;: the program shows the siren and the listener one period before the experiment begins.
2. Press &quot;Start experiment&quot;; when the siren is far away and the number of the conventional period, &quot;Period No. (T00) =&quot;, reaches 21 (T ≈ 39.6 s), press &quot;Stop&quot;.
To repeat the experiment on a clean picture, press &quot;Clear picture&quot; first: &quot;Set T00, s&quot; and &quot;Start experiment&quot; draw over the picture that is there.

What to watch: &quot;Fronts from emission&quot; is ticked: the front of each period grows from the point where the siren sent it until it reaches the listener, and all the fronts on their way show at once, bunched ahead of the siren and spread out behind it (the labels of times and coordinates are off, &quot;+ times, coords&quot;); the report compares the observed frequency (from the moments of reception) with that computed by Sorvel&apos;s formula (3), which takes the line of sight from the point where the siren sent the signal.

What comes out: in the 1st period the listener receives 10&#xa0;992.5 Hz (by formula (3) also 10&#xa0;992.5 Hz), in the 19th, after passing, 9&#xa0;172.6 Hz (by the formula also 9&#xa0;172.6 Hz). Far from the listener (periods 1–7 and 13–19) the observed and computed frequencies agree within 3 Hz; as the siren passes (periods 9–11) the tone falls. The classical limits far away: f·Vs/(Vs − V) = 10&#xa0;996.7 Hz approaching and f·Vs/(Vs + V) = 9&#xa0;169.0 Hz receding.

Choose &quot;Lorentz (2)&quot; and repeat the experiment: formula (2) takes the line of sight not from the point where the siren sent the signal but from the simultaneous places of the siren and the listener at the moment p·T00, and as the siren passes it leads the observed frequency by a period: in the 9th period formula (2) gives 10&#xa0;374 Hz (as much as formula (3) in the 10th), while the listener receives 10&#xa0;851 Hz.

The published experiment: C. H. D. Buys Ballot, &quot;Akustische Versuche auf der Niederländischen Eisenbahn, nebst gelegentlichen Bemerkungen zur Theorie des Hrn. Prof. Doppler&quot;, Annalen der Physik und Chemie 66, 321–351 (1845). Trumpeters played one tone on an open car of a train between Utrecht and Maarssen; musicians by the track heard it higher while the train approached and lower as it receded, as Doppler had predicted (1842).</translation>
    </message>
    <message>
        <source>Линию ионов ⁷Li⁺ (v0 = 546,467 ТГц) в накопительном кольце возбуждают два лазера: vp светит вдоль пучка, va — навстречу. Ионы принимают их частоты сдвинутыми по формуле Доплера; оба лазера попадают в линию ионов, когда vp·va = v0² (формула (4-3)), и тогда частоты, которые видят ионы, совпадают: v0p = v0a. По точке пересечения двух кривых находят скорость ионов.

Что нажать:
1. Нажмите «Очистить график» (выбрано «VX1»: по горизонтали — скорость ионов в долях c).
2. Нажмите «Li+»: синяя кривая — частота лазера vp для ионов, зеленая — лазера va (в долях v0); они пересекаются при V/Vsv = 0,3384 (подпись и вертикальная линия).
3. Впишите 0,064 (число пишется, как принято в системе: с десятичной запятой при русских настройках, с точкой, 0.064, при английских) в окошко рядом с «+взять va, vp для» и снова нажмите «Очистить график» и «Li+»: пересечение при V/Vsv = 0,0638; затем 0,03: при 0,0302. Каждое пересечение лежит в пределах 0,0005 от скорости опыта.

Проверка: лазеры опыта при 0,338 c, 777,21 и 384,226 ТГц, дают vp·va = 298&#xa0;624 ТГц², а v0² = 546,467² = 298&#xa0;626 ТГц²: они действительно сходятся на линии ионов (так же 582,49·512,671 и 563,209·530,222 для 0,064 c и 0,03 c).

Кривые «Li+» построены по классической формуле (2): v0p = vp·(1 − β), v0a = va·(1 + β). Они пересекаются при той же скорости, что и по теории относительности (условие vp/va = (1 + β)/(1 − β) у них общее), но на высоте 0,941: по классике ионы при 0,338 c видели бы оба лазера на 6 % ниже своей линии. По теории относительности (формула (4-3)) при этой скорости оба лазера приходятся точно на ν0 — это и есть точка опыта.

Опубликованные результаты:
— S. Reinhardt и др., «Test of relativistic time dilation with fast optical atomic clocks at different velocities», Nature Physics 3, 861–864 (2007): ионы при 0,064 c и 0,030 c; замедление времени подтверждено, параметр Мансури — Сексла |α̂| ≤ 8,4·10⁻⁸.
— B. Botermann и др., «Test of time dilation using stored Li⁺ ions as clocks at relativistic speed», Physical Review Letters 113, 120405 (2014): ионы при 0,338 c; соотношение γ·√(1 − β²) = 1 выполнено с точностью ±2,3·10⁻⁹.</source>
        <translation>A line of ⁷Li⁺ ions (v0 = 546.467 THz) in a storage ring is excited by two lasers: vp shines along the beam, va against it. The ions receive their frequencies Doppler-shifted; both lasers fall on the ions&apos; line when vp·va = v0² (formula (4-3)), and then the frequencies the ions see are equal: v0p = v0a. The crossing of the two curves gives the ions&apos; speed.

What to press:
1. Press &quot;Clear graph&quot; (&quot;VX1&quot; chosen: across, the ions&apos; speed in units of c).
2. Press &quot;Li+&quot;: the blue curve is the frequency of laser vp for the ions, the green one that of laser va (in units of v0); they cross at V/Vsv = 0.3384 (the label and the vertical line).
3. Type 0.064 (numbers are typed as the system writes them: with a decimal point under an English locale, with a decimal comma, 0,064, under a Russian one) into the box beside &quot;+take va, vp for&quot; and press &quot;Clear graph&quot; and &quot;Li+&quot; again: the crossing at V/Vsv = 0.0638; then 0.03: at 0.0302. Each crossing lies within 0.0005 of the experiment&apos;s speed.

A check: the experiment&apos;s lasers at 0.338 c, 777.21 and 384.226 THz, give vp·va = 298&#xa0;624 THz², and v0² = 546.467² = 298&#xa0;626 THz²: they do meet on the ions&apos; line (likewise 582.49·512.671 and 563.209·530.222 for 0.064 c and 0.03 c).

The curves of &quot;Li+&quot; are drawn by the classical formula (2): v0p = vp·(1 − β), v0a = va·(1 + β). They cross at the same speed as by relativity (the condition vp/va = (1 + β)/(1 − β) is common to both), but at a height of 0.941: classically the ions at 0.338 c would see both lasers 6 % below their line. By relativity (formula (4-3)) both lasers fall exactly on ν0 at that speed, and that is the experiment&apos;s point.

The published results:
— S. Reinhardt et al., &quot;Test of relativistic time dilation with fast optical atomic clocks at different velocities&quot;, Nature Physics 3, 861–864 (2007): ions at 0.064 c and 0.030 c; time dilation confirmed, the Mansouri–Sexl parameter |α̂| ≤ 8.4·10⁻⁸.
— B. Botermann et al., &quot;Test of time dilation using stored Li⁺ ions as clocks at relativistic speed&quot;, Physical Review Letters 113, 120405 (2014): ions at 0.338 c; the relation γ·√(1 − β²) = 1 holds to ±2.3·10⁻⁹.</translation>
    </message>
    <message>
        <source>Кюндиг поставил поглотитель гамма-квантов ⁵⁷Fe (14,4 кэВ) на край ротора ультрацентрифуги, в 9,3 см от оси, а излучатель — в центр, и по сдвигу линии поглощения (эффект Мессбауэра) измерил поперечный эффект Доплера для вращающегося поглотителя.

Что нажать: «Очистить рисунок», «Построить график» (теория «СТО=» 0,5·b², движется поглотитель), «Поставить на график точку». Для сравнения можно выбрать «СТО точно» и «Классика» и снова «Построить график».

«Классика» здесь — √(1 + b²) − 1: сигнал пересекает движение поглотителя под прямым углом и, по классике, приходит к нему со скоростью √(c² + V²). До членов порядка b² это совпадает с СТО (b²/2), и при скоростях ротора кривые не различить; классическая же кинематика с излучателем в центре ротора не дает никакого сдвига: расстояние от излучателя до поглотителя не меняется.

На что смотреть: при V = 300 м/с СТО дает dv/v = 0,5·b² = V²/2c² = 5,0069E-13 (конец красной кривой). Точка поставлена по измеренному коэффициенту: 1,0065·V²/2c² = 5,0395E-13 — на 0,65 % выше кривой при погрешности опыта 1,1 %. Знак: программа откладывает dv/v &gt; 0 — поглотитель по своим замедленным часам принимает частоту выше; Кюндиг записывает тот же сдвиг линии поглощения с обратным знаком, ΔE/E = −k·v²/2c².

Опубликованный результат: W. Kündig, «Measurement of the transverse Doppler effect in an accelerated system», Physical Review 129, 2371–2375 (1963): сдвиг линии ΔE/E = −(1,0065 ± 0,011)·v²/2c², то есть замедление времени на вращающемся поглотителе в согласии с теорией относительности. Позднейшая переобработка его данных (A. L. Kholmetskii и др., Physica Scripta 77, 035302, 2008) дает k = 1,192 ± 0,011 (при 300 м/с dv/v = 5,9683E-13); вопрос обсуждается.
Поставьте и ее точку: впишите 5,9683E-13 (число пишется, как принято в системе: с десятичной запятой при русских настройках, с точкой, 5.9683E-13, при английских) в «dv/v» и снова нажмите «Поставить на график точку».</source>
        <translation>Kündig put an absorber of ⁵⁷Fe gamma rays (14.4 keV) at the rim of an ultracentrifuge&apos;s rotor, 9.3 cm from the axis, and the emitter at the centre, and from the shift of the absorption line (the Mössbauer effect) measured the transverse Doppler effect for the rotating absorber.

What to press: &quot;Clear picture&quot;, &quot;Plot graph&quot; (the theory &quot;SR=&quot; 0.5·b², the absorber moves), &quot;Mark point on graph&quot;. For comparison choose &quot;SR exact&quot; and &quot;Classical&quot; and press &quot;Plot graph&quot; again.

&quot;Classical&quot; here is √(1 + b²) − 1: the signal crosses the absorber&apos;s motion at a right angle and, classically, reaches it at a speed of √(c² + V²). To the order b² this is the same as relativity (b²/2), and at rotor speeds the curves cannot be told apart; classical kinematics with the emitter at the rotor&apos;s centre gives no shift at all: the distance from the emitter to the absorber does not change.

What to watch: at V = 300 m/s SR gives dv/v = 0.5·b² = V²/2c² = 5.0069E-13 (the end of the red curve). The point is placed by the measured coefficient: 1.0065·V²/2c² = 5.0395E-13, 0.65 % above the curve with an experimental error of 1.1 %. The sign: the program plots dv/v &gt; 0, the absorber receiving a higher frequency by its slower clock; Kündig writes the same shift of the absorption line with the opposite sign, ΔE/E = −k·v²/2c².

The published result: W. Kündig, &quot;Measurement of the transverse Doppler effect in an accelerated system&quot;, Physical Review 129, 2371–2375 (1963): the line&apos;s shift ΔE/E = −(1.0065 ± 0.011)·v²/2c², that is, time dilation on the rotating absorber in agreement with relativity. A later reanalysis of his data (A. L. Kholmetskii et al., Physica Scripta 77, 035302, 2008) gives k = 1.192 ± 0.011 (at 300 m/s dv/v = 5.9683E-13); the question is under discussion.
Mark its point too: type 5.9683E-13 (numbers are typed as the system writes them: with a decimal point under an English locale, with a decimal comma, 5,9683E-13, under a Russian one) into &quot;dv/v&quot; and press &quot;Mark point on graph&quot; again.</translation>
    </message>
    <message>
        <source>Свет приходит под прямым углом к скорости (Alfa = 90°). Классическая формула здесь не дает никакого сдвига, и остается одно замедление времени.

Что нажать:
1. Нажмите «Расчет по VX1 или VX2 при Alfa=»: движется приемник (выбрано «VX1») со скоростью 0,6 c (X = 0,6), формула СТО с вариантом (4-1). Y = v/v0 = 1,25 = γ = 1/√(1 − 0,6²): движущийся приемник принимает частоту, в γ раз большую.
2. Выберите «VX2» (движется источник), отметьте «(4-3) v=v0*G/(1+V/Vs)» вместо (4-1) и снова нажмите «Расчет по VX1 или VX2 при Alfa=»: Y = 0,8 = 1/γ — часы движущегося источника идут медленнее.
Выберите «Лоренц (2)» и повторите оба расчета: с «VX1» и с «VX2» Y = 1.

Опубликованный опыт: D. Hasselkamp, E. Mondry, A. Scharmann, «Direct observation of the transversal Doppler-shift», Zeitschrift für Physik A 289, 151–155 (1979). Линию Hα атомов водорода со скоростями от 2,5·10⁶ до 9,3·10⁶ м/с наблюдали впервые точно под 90°; коэффициент при β² во втором порядке оказался 0,52 ± 0,03 при теоретическом 1/2.
Проверьте на их самых быстрых атомах: выберите снова «СТО (4-4)» и «VX2» (отмечен вариант (4-3)), впишите X = 0,031 (число пишется, как принято в системе: с десятичной запятой при русских настройках, с точкой, 0.031, при английских), отметьте «L/L0» (в L0(v0) стоит 656,28 нм, линия Hα) и нажмите «Расчет по VX1 или VX2 при Alfa=»: dL(dv) = +0,3156 нм = (γ − 1)·λ0 ≈ (1/2)·β²·λ0.</source>
        <translation>The light arrives at a right angle to the velocity (Alfa = 90°). The classical formula gives no shift at all here, and time dilation alone remains.

What to press:
1. Press &quot;Calculate by VX1 or VX2 at Alfa=&quot;: the receiver moves (&quot;VX1&quot; is chosen) at 0.6 c (X = 0.6), the SR formula with variant (4-1). Y = v/v0 = 1.25 = γ = 1/√(1 − 0.6²): a moving receiver receives a frequency γ times higher.
2. Choose &quot;VX2&quot; (the source moves), tick &quot;(4-3) v=v0*G/(1+V/Vs)&quot; in place of (4-1) and press &quot;Calculate by VX1 or VX2 at Alfa=&quot; again: Y = 0.8 = 1/γ, the moving source&apos;s clock runs slow.
Choose &quot;Lorentz (2)&quot; and repeat both calculations: with &quot;VX1&quot; and with &quot;VX2&quot;, Y = 1.

The published experiment: D. Hasselkamp, E. Mondry, A. Scharmann, &quot;Direct observation of the transversal Doppler-shift&quot;, Zeitschrift für Physik A 289, 151–155 (1979). The Hα line of hydrogen atoms with speeds from 2.5·10⁶ to 9.3·10⁶ m/s was observed for the first time exactly at 90°; the coefficient of β² in second order came out 0.52 ± 0.03 against the theoretical 1/2.
Check it on their fastest atoms: choose &quot;SR (4-4)&quot; and &quot;VX2&quot; again (the variant (4-3) is ticked), type X = 0.031 (numbers are typed as the system writes them: with a decimal point under an English locale, with a decimal comma, 0,031, under a Russian one), tick &quot;L/L0&quot; (L0(v0) holds 656.28 nm, the Hα line) and press &quot;Calculate by VX1 or VX2 at Alfa=&quot;: dL(dv) = +0.3156 nm = (γ − 1)·λ0 ≈ (1/2)·β²·λ0.</translation>
    </message>
    <message>
        <source>Источник (10 кГц) стоит в начале координат, слушатель (приемник) едет прямо на него со скоростью 30 м/с. Скорость звука 331 м/с; условный период 1 с — это 10&#xa0;000 колебаний источника.

Что нажать:
1. Нажмите «Задать T00, с».
2. Нажмите «Начать эксперимент»; когда № условного периода дойдет до 15 (T ≈ 13,2 с; в 11 с слушатель проезжает источник), нажмите «Остановить».
Чтобы повторить опыт на чистом рисунке, сначала нажмите «Очистить рисунок»: «Задать T00, с» и «Начать эксперимент» рисуют поверх прежнего рисунка.

На что смотреть: источник посылает фронт каждую секунду (отмечено «Фронты от излучения»: каждый фронт растет от источника с момента, когда тот его послал), а слушатель, двигаясь навстречу, встречает фронты чаще. Отчет сравнивает наблюдаемую частоту с расчетной по формуле Лоренца (2).

Что получается: до проезда, в периодах 1–11, слушатель принимает 10&#xa0;906,34 Гц — классическое f·(Vs + V)/Vs = 10&#xa0;000·361/331 = 10&#xa0;906,34 Гц до последнего знака: прием каждого фронта находится точно, без погрешности шага; проехав источник, — 9&#xa0;093,66 Гц = f·(Vs − V)/Vs = 10&#xa0;000·301/331. В отличие от движущегося источника, здесь длина волны не меняется: растет только скорость, с которой слушатель пересекает фронты.

Опубликованный опыт: C. H. D. Buys Ballot, «Akustische Versuche auf der Niederländischen Eisenbahn, nebst gelegentlichen Bemerkungen zur Theorie des Hrn. Prof. Doppler», Annalen der Physik und Chemie 66, 321–351 (1845): трубачи были и на поезде, и у дороги, так что двигался то источник, то слушатель; в обоих случаях тон был выше при сближении и ниже при удалении.</source>
        <translation>The source (10 kHz) stands at the origin; the listener (the receiver) drives straight toward it at 30 m/s. The speed of sound is 331 m/s; the conventional period of 1 s is 10&#xa0;000 oscillations of the source.

What to press:
1. Press &quot;Set T00, s&quot;.
2. Press &quot;Start experiment&quot;; when the number of the conventional period, &quot;Period No. (T00) =&quot;, reaches 15 (T ≈ 13.2 s; at 11 s the listener drives through the source), press &quot;Stop&quot;.
To repeat the experiment on a clean picture, press &quot;Clear picture&quot; first: &quot;Set T00, s&quot; and &quot;Start experiment&quot; draw over the picture that is there.

What to watch: the source sends a front every second (&quot;Fronts from emission&quot; is ticked: each front grows from the source from the moment it sent it), and the listener, moving toward them, meets the fronts more often. The report compares the observed frequency with that computed by Lorentz&apos;s formula (2).

What comes out: before the pass, in periods 1–11, the listener receives 10&#xa0;906.34 Hz, the classical f·(Vs + V)/Vs = 10&#xa0;000·361/331 = 10&#xa0;906.34 Hz to the last digit: the reception of each front is found exactly, with no error of the step; past the source, 9&#xa0;093.66 Hz = f·(Vs − V)/Vs = 10&#xa0;000·301/331. Unlike with a moving source, the wavelength does not change here: only the speed at which the listener crosses the fronts grows.

The published experiment: C. H. D. Buys Ballot, &quot;Akustische Versuche auf der Niederländischen Eisenbahn, nebst gelegentlichen Bemerkungen zur Theorie des Hrn. Prof. Doppler&quot;, Annalen der Physik und Chemie 66, 321–351 (1845): there were trumpeters both on the train and by the track, so that now the source moved and now the listener; in both cases the tone was higher while they approached and lower as they receded.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>График Vexlo4.csv</source>
        <translation>Graph Vexlo4.csv</translation>
    </message>
    <message>
        <source>Сохранить отчет</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Отчет Vexlo4.txt</source>
        <translation>Report Vexlo4.txt</translation>
    </message>
    <message>
        <source>Текст (*.txt);;Все файлы (*)</source>
        <translation>Text (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Эксперимент Vexlo4.csv</source>
        <translation>Experiment Vexlo4.csv</translation>
    </message>
    <message>
        <source>Центрифуги Vexlo4.csv</source>
        <translation>Centrifuges Vexlo4.csv</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv);;Все файлы (*)</source>
        <translation>CSV table (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Серия Vexlo4.csv</source>
        <translation>Series Vexlo4.csv</translation>
    </message>
    <message>
        <source>Сохранить звук</source>
        <translation>Save sound</translation>
    </message>
    <message>
        <source>Звук Vexlo4.wav</source>
        <translation>Sound Vexlo4.wav</translation>
    </message>
    <message>
        <source>Звук WAV (*.wav);;Все файлы (*)</source>
        <translation>WAV sound (*.wav);;All files (*)</translation>
    </message>
    <message>
        <source>Постановки Vexlo4 (*.vexlo);;Все файлы (*)</source>
        <translation>Vexlo4 set-ups (*.vexlo);;All files (*)</translation>
    </message>
    <message>
        <source>Открыть постановку</source>
        <translation>Open set-up</translation>
    </message>
    <message>
        <source>Постановка.</source>
        <translation>Set-up.</translation>
    </message>
    <message>
        <source>Сохранить постановку</source>
        <translation>Save set-up</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png);;Рисунок BMP, точно по пикселям (*.bmp);;Векторный рисунок SVG (*.svg);;Векторный документ PDF (*.pdf)</source>
        <translation>PNG picture (*.png);;BMP picture, pixel for pixel (*.bmp);;SVG vector picture (*.svg);;PDF vector document (*.pdf)</translation>
    </message>
    <message>
        <source>Сигнал приемника Vexlo4.csv</source>
        <translation>Receiver signal Vexlo4.csv</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>  Данная программа предназначена не только для того, чтобы наблюдать, как сигнал идет от движущегося источника к движущемуся приемнику, но и для расчета эффекта Доплера по формуле Лоренца (2), по формуле Сорвела (3), которая отличается от формулы Лоренца только углами, и по вариантам формул специальной теории относительности (СТО). Можно строить графики частоты приема в функции от скоростей приемника и источника или от угла луча зрения и наносить на них экспериментальные точки. В модели эксперимента и в калькуляторе координаты и скорости источника и приемника могут быть любыми,<byte value="xd"/>
 а при расчетах общего эффекта Доплера по формулам главного окна скорости задаются только вдоль оси X, а скорости вдоль оси Y считаются равными нулю.</source>
        <translation>  This program is meant not only for watching a signal travel from a moving source to a moving receiver, but also for computing the Doppler effect by Lorentz&apos;s formula (2), by Sorvel&apos;s formula (3), which differs from Lorentz&apos;s only in its angles, and by the variants of the formulas of special relativity (SR). Graphs of the received frequency can be plotted against the speeds of the receiver and the source or against the line-of-sight angle, with experimental points on them. In the model of the experiment and in the calculator the coordinates and velocities of source and receiver may be anything,<byte value="xd"/>
 but in the calculations of the general Doppler effect by the formulas of the main window the speeds are given along the X axis only, the speeds along the Y axis being taken as zero.</translation>
    </message>
    <message>
        <source>Чтобы выбрать демонстрацию и расчет, нажмите нужную кнопку: «Начать эксперимент» (клавиша F5) запускает вычислительный эксперимент, «Построить график в функции от» строит графики, а кнопки «Расчет и по VX1 и по VX2 с VXsys=», «Расчет по VX1 или VX2 при Alfa=» и «X=» дают отдельные значения. Но сначала выберите формулу в рамке «теоретические расчеты по формуле». Числа в подписях переключателей — это номера формул в статье об эффекте Доплера.</source>
        <translation>To choose a demonstration and a calculation, press the button you need: &quot;Start experiment&quot; (key F5) starts the computational experiment, &quot;Plot the graph as a function of&quot; plots graphs, and the buttons &quot;Calc. by VX1 and VX2 at VXsys=&quot;, &quot;Calculate by VX1 or VX2 at Alfa=&quot; and &quot;X=&quot; give single values. But first choose the formula in the frame &quot;theoretical calculation by formula&quot;. The numbers in the captions of the options are the numbers of the formulas in an article on the Doppler effect.</translation>
    </message>
    <message>
        <source>А, если мы в рамке &lt;dv1, dv2&gt; выбираем «прибл.» или «точно», то к формулам добавляются поправки на аберрацию (3-2), приближенные или точные. С формулой Сорвела (3) график все равно строится для текущих углов. Схемы (3-2-1) и (3-2-2) выбираются флажком «v0=v0+dv2». Флажок «L/L0» переводит расчеты с частот на длины волн.</source>
        <translation>If you choose &quot;approx.&quot; or &quot;exact&quot; in the frame &lt;dv1, dv2&gt;, the aberration corrections (3-2), approximate or exact, are added to the formulas. With Sorvel&apos;s formula (3) the graph is still plotted for the current angles. The schemes (3-2-1) and (3-2-2) are chosen with the check box &quot;v0=v0+dv2&quot;. The check box &quot;L/L0&quot; turns the calculations from frequencies to wavelengths.</translation>
    </message>
    <message>
        <source>При этом, если мы проводим вычислительный эксперимент, то в его отчете частоты считаются с релятивистскими множителями СТО, хотя время в модели не замедляется, а классические формулы берутся без поправок на аберрацию. Перед началом эксперимента задайте начальные координаты и скорости приемника и источника и скорость распространения сигнала Vs.</source>
        <translation>When you run the computational experiment, its report computes the frequencies with the relativistic factors of SR, although time in the model is not dilated, and takes the classical formulas without aberration corrections. Before starting the experiment, enter the starting coordinates and velocities of the receiver and the source and the signal&apos;s propagation speed Vs.</translation>
    </message>
    <message>
        <source>После того, как мы задали все исходные данные, нажмите кнопку «Задать T00, с»: программа прочитает условный период T00 и покажет в окошке «Nv0, шт=», сколько периодов передатчика укладывается в один условный период.</source>
        <translation>Once all the starting values are entered, press the button &quot;Set T00, s&quot;: the program reads the conventional period T00 and shows in the box &quot;Nv0 =&quot; how many transmitter periods fit into one conventional period.</translation>
    </message>
    <message>
        <source>При этом по умолчанию в программе задан условный сигнал: частота передатчика v0 = 0,2 Гц, скорость сигнала Vs = 20 м/с и условный период T00 = 5 с. Такие масштабные значения позволяют видеть процесс на экране, а в методе расчета они ничего не меняют: важны только отношения скоростей к скорости сигнала.</source>
        <translation>By default the program is set to a conventional signal: transmitter frequency v0 = 0.2 Hz, signal speed Vs = 20 m/s and conventional period T00 = 5 s. Such scaled values let you watch the process on the screen, and they change nothing in the method of calculation: only the ratios of the speeds to the signal speed matter.</translation>
    </message>
    <message>
        <source>А, чтобы задать начальные данные для звука или для света, нажмите в рамке «исходные данные» кнопку «звук» (v0 = 10 кГц) или «свет» (v0 = 5·10^14 Гц). В рамке «X, VX» выбираются единицы координат и скоростей: метры или километры.</source>
        <translation>To enter starting values for sound or for light, press the button &quot;sound&quot; (v0 = 10 kHz) or &quot;light&quot; (v0 = 5·10^14 Hz) in the frame &quot;starting values&quot;. The frame &quot;X, VX&quot; chooses the units of coordinates and speeds: metres or kilometres.</translation>
    </message>
    <message>
        <source>При этом, когда Вы нажимаете кнопку «Задать T00, с», программа еще и находит положения приемника и источника на один период T00 раньше заданных, чтобы сигнал пришел к приемнику в заданное его положение в момент Tn1(1).</source>
        <translation>When you press &quot;Set T00, s&quot;, the program also finds the positions of the receiver and the source one period T00 before the ones entered, so that the signal reaches the receiver at its given position at the moment Tn1(1).</translation>
    </message>
    <message>
        <source>Таким образом, после нажатия на кнопку «Начать эксперимент» программа измеряет моменты начала и конца приема каждого условного периода и по ним находит частоту, которую принимает приемник.</source>
        <translation>Thus, once &quot;Start experiment&quot; is pressed, the program measures the moments at which the reception of each conventional period starts and ends, and from them finds the frequency the receiver receives.</translation>
    </message>
    <message>
        <source>Но, повторяю еще раз, условные скорости (20 м/с вместо скорости света) дают те же результаты, что и настоящие, если отношения скоростей к скорости сигнала те же.</source>
        <translation>But, to say it once more, conventional speeds (20 m/s in place of the speed of light) give the same results as real ones, provided the ratios of the speeds to the signal speed are the same.</translation>
    </message>
    <message>
        <source>Конкретно, при загруженных по умолчанию данных приемник находится в 100 м от точки, где источник начинает условный период, и в одном условном периоде укладывается одно колебание передатчика. Источник излучает начало первого периода в момент Tn2(1), а второго — в момент Tn2(2); приемник принимает их в моменты Tk1(0) и Tk1(1), и разность этих моментов есть наблюдаемый период.</source>
        <translation>Specifically, with the default values the receiver is 100 m from the point where the source begins the conventional period, and one oscillation of the transmitter fits into one conventional period. The source emits the start of the first period at the moment Tn2(1) and that of the second at Tn2(2); the receiver receives them at the moments Tk1(0) and Tk1(1), and the difference of these moments is the observed period.</translation>
    </message>
    <message>
        <source>Во время работы программы на рисунке растет фронт сигнала текущего периода. Номера принятых периодов показываются в зеленых кружках; если отмечен флажок «+ текст расчетов», выводятся моменты времени и координаты, а флажок «+sin» показывает колебания передатчика синусоидой.</source>
        <translation>While the program runs, the front of the current period&apos;s signal grows on the picture. The numbers of the received periods are shown in green circles; with the check box &quot;+ times, coords&quot; ticked, the moments and coordinates are written, and the check box &quot;+sin&quot; shows the transmitter&apos;s oscillations as a sine curve.</translation>
    </message>
    <message>
        <source>В Природе при наличии эффекта Доплера сигнал излучается непрерывно, а программа показывает только фронты начал условных периодов. Зеленые линии соединяют точки излучения и приема начала периода (по ним считается формула Сорвела (3)), а сиреневые линии — одновременные положения источника и приемника (по ним считаются все остальные формулы). Так, формула Лоренца (2) имеет вид:</source>
        <translation>In nature the Doppler effect comes with a signal emitted continuously, while the program shows only the fronts of the starts of the conventional periods. Green lines join the points of emission and reception of a period&apos;s start (Sorvel&apos;s formula (3) is computed from them), and lilac lines join simultaneous positions of source and receiver (all the other formulas are computed from them). Thus Lorentz&apos;s formula (2) reads:</translation>
    </message>
    <message>
        <source>  v1(i) = v0 * [1 - V1 * Cos(Qn1(i)) / Vs] / [1 - V2 * Cos(Qn2(i)) / Vs]<byte value="xd"/>
  v0 - частота передатчика<byte value="xd"/>
  V1, V2 - скорости приемника и источника относительно среды распространения<byte value="xd"/>
  Vs - скорость распространения сигнала в среде<byte value="xd"/>
  Qn1(i), Qn2(i) - углы между лучом зрения с передатчика на приемник при их положении в текущий момент времени (сиреневые линии), соответствующий моменту начала приема i-го условного периода и векторами скоростей, соответственно, приемника и источника.</source>
        <translation>  v1(i) = v0 * [1 - V1 * Cos(Qn1(i)) / Vs] / [1 - V2 * Cos(Qn2(i)) / Vs]<byte value="xd"/>
  v0 - transmitter frequency<byte value="xd"/>
  V1, V2 - speeds of the receiver and the source relative to the propagation medium<byte value="xd"/>
  Vs - propagation speed of the signal in the medium<byte value="xd"/>
  Qn1(i), Qn2(i) - angles between the line of sight from the transmitter to the receiver in their positions at the current moment (lilac lines), the moment at which the reception of the i-th conventional period starts, and the velocity vectors of the receiver and the source respectively.</translation>
    </message>
    <message>
        <source>Формулы СТО я не привожу, их можно найти в статье. Формула Сорвела (3) — это формула Лоренца, в которой углы берутся в моменты излучения и приема сигнала (зеленые линии). Мгновенную частоту измерить нельзя: измерить можно только период, то есть время от начала до конца приема.</source>
        <translation>I do not give the formulas of SR here; they can be found in the article. Sorvel&apos;s formula (3) is Lorentz&apos;s formula with the angles taken at the moments of emission and reception of the signal (green lines). An instantaneous frequency cannot be measured: only a period can, that is, the time from the start to the end of reception.</translation>
    </message>
    <message>
        <source>А за это время приемник и источник успевают сместиться, и углы меняются. Поэтому программа берет среднее из мгновенных значений частоты в начале и в конце периода.</source>
        <translation>And in that time the receiver and the source move on, and the angles change. That is why the program takes the mean of the instantaneous frequencies at the start and at the end of the period.</translation>
    </message>
    <message>
        <source>И в отчете, который выводится в отдельном окне, для каждого периода приводятся v1n(i) и v1k(i) — частоты по формуле в начале и в конце периода, их среднее v1(i) и наблюдаемая частота, найденная по моментам Tk1(i-1) и Tk1(i). Флажок «+Создать отчет» открывает и закрывает окно отчета. Формулы в отчете берутся без поправок на аберрацию.</source>
        <translation>And the report, shown in a window of its own, gives for each period v1n(i) and v1k(i), the frequencies by the formula at the start and at the end of the period, their mean v1(i), and the observed frequency found from the moments Tk1(i-1) and Tk1(i). The check box &quot;+Create report&quot; opens and closes the report window. The formulas in the report are taken without aberration corrections.</translation>
    </message>
    <message>
        <source>А кроме этого при проведении эксперимента в окошках видны время, номер условного периода, текущие координаты X1, X2, Y1, Y2 и расстояние R. Они обновляются через каждые NC0 шагов. Шаг по времени и NC0 задаются до начала эксперимента.</source>
        <translation>During the experiment the boxes also show the time, the number of the conventional period, the current coordinates X1, X2, Y1, Y2 and the distance R. They are updated every NC0 steps. The time step and NC0 are set before the experiment starts.</translation>
    </message>
    <message>
        <source>А еще, прежде чем начать эксперимент, выберите автоматический режим (флажок «Auto») или ручной, в котором после каждого принятого периода программа спрашивает, продолжать ли эксперимент. Кнопка «Остановить» (клавиша Esc) останавливает эксперимент, «Продолжить» (F6) продолжает его, а «Сделать NC0 шагов» (F10) делает один шаг и останавливается.</source>
        <translation>And before starting the experiment, choose the automatic mode (check box &quot;Auto&quot;) or the manual one, in which the program asks after every received period whether to go on. The button &quot;Stop&quot; (key Esc) stops the experiment, &quot;Continue&quot; (F6) continues it, and &quot;Take NC0 steps&quot; (F10) takes one step and stops.</translation>
    </message>
    <message>
        <source>Кроме этого, Вы можете в любой момент очистить рисунок: кнопка «Очистить рисунок» возвращает сетку эксперимента, а «Очистить график» рисует сетку графика. Рисунок сохраняется в файл .bmp с номером из окошка рядом с кнопкой «Сохранить рисунок с №». Масштаб рисунка задается в окошке «Масштаб рисунка, м/см». Анимация верна только тогда, когда скорости по X больше скоростей по Y.</source>
        <translation>You can also clear the picture at any moment: the button &quot;Clear picture&quot; brings back the experiment&apos;s grid, and &quot;Clear graph&quot; draws the graph&apos;s grid. The picture is saved to a .bmp file with the number from the box beside the button &quot;Save picture No.&quot;. The picture&apos;s scale is set in the box &quot;Picture scale, m/cm&quot;. The animation is right only when the speeds along X exceed those along Y.</translation>
    </message>
    <message>
        <source>А, если Вы решили построить графики в функции от VX1 или VX2, то скорость меняется от -Vs до +Vs. Сначала очистите график кнопкой «Очистить график». По оси X масштаб 0,1 VX/Vs на см, а масштаб по оси Y задается в окошке «Масштаб графика v/v0, ед/см».</source>
        <translation>If you decide to plot graphs against VX1 or VX2, the speed runs from -Vs to +Vs. First clear the graph with the button &quot;Clear graph&quot;. Along the X axis the scale is 0.1 VX/Vs per cm, and along the Y axis it is set in the box &quot;Graph scale v/v0, 1/cm&quot;.</translation>
    </message>
    <message>
        <source>А, если Вы выбрали вид графика «углов Q», то график строится в функции от угла Q с масштабом 9 градусов на см, и на него можно нанести точки эксперимента кнопкой «На график экспериментальные точки».</source>
        <translation>If you chose the graph type &quot;angle Q&quot;, the graph is plotted against the angle Q at a scale of 9 degrees per cm, and the experiment&apos;s points can be put on it with the button &quot;Experimental points on the graph&quot;.</translation>
    </message>
    <message>
        <source>А, если Вы перед нажатием на кнопку построения графика отметили флажок «+Создать отчет», то в отчет выводится таблица каждой сотой точки графика, а при нанесении экспериментальных точек — их значения.</source>
        <translation>If you ticked &quot;+Create report&quot; before pressing the plotting button, the report receives a table of every hundredth point of the graph, and, when experimental points are plotted, their values.</translation>
    </message>
    <message>
        <source>И еще, если Вы хотите вывести на график свою точку, задайте ее координаты в окошках «X» и «Y» и нажмите кнопку «Поставить точку» или просто щелкните мышью по графику: координаты точки появятся в этих окошках.</source>
        <translation>And if you want to put a point of your own on the graph, enter its coordinates in the boxes &quot;X&quot; and &quot;Y&quot; and press the button &quot;Mark point&quot;, or simply click on the graph: the point&apos;s coordinates appear in those boxes.</translation>
    </message>
    <message>
        <source>При этом величину v1/v0 можно рассчитать для заданных координат и скоростей кнопкой «Расчет и по VX1 и по VX2 с VXsys=» и затем поставить ее на график как точку.</source>
        <translation>The ratio v1/v0 can also be computed for the given coordinates and speeds with the button &quot;Calc. by VX1 and VX2 at VXsys=&quot; and then put on the graph as a point.</translation>
    </message>
    <message>
        <source>Но при расчете общего эффекта Доплера, когда движется только приемник или только источник, пользуйтесь кнопкой «Расчет по VX1 или VX2 при Alfa=», задав угол Alfa от 0 до 180 градусов.</source>
        <translation>But for the general Doppler effect with only the receiver or only the source moving, use the button &quot;Calculate by VX1 or VX2 at Alfa=&quot;, with an angle Alfa from 0 to 180 degrees.</translation>
    </message>
    <message>
        <source>Для экспериментов с ионами водорода программа находит в окошке «dL(dv)=» сдвиг спектральной линии, заданной в окошке «L0(v0)» (в ТГц или в нм). Кнопка «X=» решает обратную задачу: по измеренному сдвигу находит скорость X в долях Vs, только по формуле Лоренца.</source>
        <translation>For the experiments with hydrogen ions the program finds in the box &quot;dL(dv)=&quot; the shift of the spectral line given in the box &quot;L0(v0)&quot; (in THz or in nm). The button &quot;X=&quot; solves the inverse problem: from a measured shift it finds the speed X in units of Vs, by Lorentz&apos;s formula only.</translation>
    </message>
    <message>
        <source>А вот с экспериментами немецких ученых с ионами лития связана кнопка «Li+»: по формуле (4-3) считаются частоты лазеров vp и va, а по формуле (2) — эффективные частоты v0p и v0a при v0 = 546,467 ТГц. Если в окошке «X» задан 0, строятся графики.</source>
        <translation>The button &quot;Li+&quot; belongs to the experiments of German physicists with lithium ions: the laser frequencies vp and va are computed by formula (4-3), and the effective frequencies v0p and v0a by formula (2), with v0 = 546.467 THz. With 0 in the box &quot;X&quot;, graphs are plotted.</translation>
    </message>
    <message>
        <source>А, если в окошке &lt;X&gt; задано значение скорости, то расчет делается для одной этой скорости, а флажок «+взять va, vp для» берет частоты лазеров для скоростей ионов из экспериментов: 0,03, 0,064 или 0,338.</source>
        <translation>If a speed is given in the box &lt;X&gt;, the calculation is made for that one speed, and the check box &quot;+take va, vp for&quot; takes the laser frequencies for the ion speeds of the experiments: 0.03, 0.064 or 0.338.</translation>
    </message>
    <message>
        <source>А, если Вы хотите рассчитать частоту приема при любом расположении источника и приемника, откройте кнопкой «Калькулятор» окно калькулятора. В нем положение приемника относительно источника задается в декартовых или в полярных координатах, а скорости — вдоль осей X и Y.</source>
        <translation>If you want to compute the received frequency for any arrangement of source and receiver, open the calculator with the button &quot;Calculator&quot;. There the receiver&apos;s position relative to the source is given in Cartesian or in polar coordinates, and the velocities along the X and Y axes.</translation>
    </message>
    <message>
        <source>При этом надо выбрать в рамке формулу расчета и нажать кнопку «Рассчитать частоту приема»; результат v1 появится в своем окошке. Для формулы Сорвела (3) выводятся еще запаздывающее положение источника, время распространения сигнала, расстояние и угол.</source>
        <translation>Choose the formula in its frame and press the button &quot;Compute received frequency&quot;; the result v1 appears in its box. For Sorvel&apos;s formula (3) the retarded position of the source, the signal&apos;s travel time, the distance and the angle are shown as well.</translation>
    </message>
    <message>
        <source>Здесь же на калькуляторе можно пересчитать друг в друга скорость, энергию и массу ионов, а кнопкой перейти к окну экспериментов с мессбауэровскими центрифугами.</source>
        <translation>The calculator also converts the speed, energy and mass of ions into one another, and one of its buttons opens the window of the experiments with Mössbauer centrifuges.</translation>
    </message>
    <message>
        <source>Теперь осталось нажать на кнопку «Построить график». Рисунок сохраняется в файл кнопкой «Сохранить рисунок как» с номером из окошка рядом с ней, экспериментальная точка ставится кнопкой «Поставить на график точку», а кнопка «Очистить рисунок» рисует сетку заново с новыми масштабами.</source>
        <translation>Now press the button &quot;Plot graph&quot;. The picture is saved to a file with the button &quot;Save picture No.&quot; under the number in the box beside it, a measured point is marked with the button &quot;Mark point on graph&quot;, and the button &quot;Clear picture&quot; draws the grid anew with the new scales.</translation>
    </message>
    <message>
        <source>Ну и, наконец, так же просто: кнопка «About» (клавиша F1, в меню «Справка» → «Описание программы») открывает это описание, «Справка» → «Версия и лицензия» показывает версию и лицензию программы, а кнопка «Выход» закрывает все окна программы. Клавиша Tab переходит в каждом окне от элемента к элементу в порядке чтения, а Enter нажимает выбранную кнопку. Язык программы выбирается в меню «Язык / Language».</source>
        <translation>And finally, just as simply: the button &quot;About&quot; (key F1, or &quot;Help&quot; → &quot;Program description&quot; in the menu) opens this description, &quot;Help&quot; → &quot;Version and licence&quot; shows the program&apos;s version and licence, and the button &quot;Exit&quot; closes all the program&apos;s windows. In every window the Tab key moves from control to control in reading order, and Enter presses the chosen button. The program&apos;s language is chosen in the menu &quot;Language / Язык&quot;.</translation>
    </message>
    <message>
        <source>Словарь<byte value="xd"/>
Источник, он же передатчик, — тело, которое излучает сигнал; его величины помечены цифрой 2 (X2, VX2, Tn2).<byte value="xd"/>
Приемник — тело, которое принимает сигнал; его величины помечены цифрой 1 (X1, VX1, Tk1).<byte value="xd"/>
Условный период T00 — время, за которое передатчик делает Nv0 = v0·T00 колебаний. Программа следит не за каждым колебанием, а за фронтами начал условных периодов и по моментам их приема находит наблюдаемый период и частоту.<byte value="xd"/>
Луч зрения — прямая от источника к приемнику: в формуле Сорвела (3) — из точки, где источник излучил сигнал, в точку приема (зеленые линии), в остальных формулах — между одновременными положениями тел (сиреневые линии). Углы Qn1 и Qn2 отсчитываются от него до скоростей приемника и источника.<byte value="xd"/>
Формулы: (2) — формула Лоренца; (3) — формула Сорвела; (3-2) — поправки на аберрацию к ним; (4-4) — формула специальной теории относительности (СТО), (4-1), (4-2) и (4-3) — ее варианты; (4-5) — формула Айвса. В окне центрифуги «Классика», «СТО=» и «СТО точно» — три теории сдвига частоты.</source>
        <translation>Glossary<byte value="xd"/>
Source, also called the transmitter: the body that emits the signal; its quantities carry the digit 2 (X2, VX2, Tn2).<byte value="xd"/>
Receiver: the body that receives the signal; its quantities carry the digit 1 (X1, VX1, Tk1).<byte value="xd"/>
Conventional period T00: the time in which the transmitter makes Nv0 = v0·T00 oscillations. The program follows not every oscillation but the fronts of the starts of the conventional periods, and from the moments they are received it finds the observed period and frequency.<byte value="xd"/>
Line of sight: the straight line from the source to the receiver. In Sorvel&apos;s formula (3) it runs from the point where the source emitted the signal to the point of reception (green lines); in the other formulas it joins the simultaneous positions of the bodies (lilac lines). The angles Qn1 and Qn2 are measured from it to the velocities of the receiver and the source.<byte value="xd"/>
Formulas: (2) is Lorentz&apos;s formula; (3) is Sorvel&apos;s formula; (3-2) are the aberration corrections to them; (4-4) is the formula of special relativity (SR), and (4-1), (4-2) and (4-3) are its variants; (4-5) is Ives&apos;s formula. In the centrifuge window &quot;Classical&quot;, &quot;SR=&quot; and &quot;SR exact&quot; are three theories of the frequency shift.</translation>
    </message>
    <message>
        <source>Vexlo4, версия %1

Эффект Доплера между движущимися источником и приемником: вычислительный эксперимент, теоретические формулы и их графики.

Лицензия: GNU GPL версии 3 или более поздней (%2). Это свободная программа: ее можно распространять и изменять на условиях этой лицензии. Она распространяется без каких-либо гарантий.</source>
        <translation>Vexlo4, version %1

The Doppler effect between a moving source and a moving receiver: a computational experiment, the theoretical formulas and their graphs.

Licence: GNU GPL version 3 or later (%2). This is free software: you may redistribute and modify it under the terms of this licence. It comes with no warranty whatsoever.</translation>
    </message>
    <message>
        <source>А, если Вы хотите услышать эффект Доплера, отметьте флажок «Звук» внизу окна и задайте темп: приемник звучит с частотой каждого принятого периода, а передатчик — с частотой 440 Гц или другой, выбранной в списке, так что отношение частот то же, что в отчете. Кнопка «Сохранить звук…» в окне отчета записывает сигналы передатчика (слева) и приемника (справа) в файл .wav.</source>
        <translation>If you want to hear the Doppler effect, tick the check box &quot;Sound&quot; at the bottom of the window and set a pace: the receiver sounds at the frequency of each received period, and the transmitter at 440 Hz or another frequency chosen in the list, so that the ratio of the frequencies is that of the report. The button &quot;Save sound…&quot; in the report window writes the signals of the transmitter (left) and the receiver (right) to a .wav file.</translation>
    </message>
    <message>
        <source>Причем, если мы выбираем переключатель «СТО (4-4)», то можно отметить еще и один из ее вариантов (4-1), (4-2) или (4-3). Сама формула (4-4), v0*(1 - V*cos/Vs) по относительной скорости V, — не формула СТО, а общая для всех теорий формула первого порядка по V/Vs: в ней классические и релятивистские отношения частот совпадают. Формулы СТО — это (4-2) и (4-3). В них V*cos — проекция относительной скорости VX1 - VX2 на луч зрения от источника к приемнику; у приближающегося источника она отрицательна, и (4-2) дает ему красное смещение: 0,734 при 0,3*Vs, как у удаляющегося по СТО, а (4-3) — синее, 1,363. Флажок «v(4-5)» превращает формулу Лоренца (2) в формулу Айвса (4-5): формула Лоренца умножается на отношение двух релятивистских множителей, найденных по скоростям VX1 и VX2. Если отмечен флажок «+cos», эти множители считаются по проекциям скоростей на луч зрения.</source>
        <translation>If you choose the option &quot;SR (4-4)&quot;, you may also tick one of its variants (4-1), (4-2) or (4-3). Formula (4-4) itself, v0*(1 - V*cos/Vs) by the relative speed V, is not a formula of special relativity but the formula of the first order in V/Vs common to all theories: in it the classical and the relativistic frequency ratios agree. The formulas of special relativity are (4-2) and (4-3). In them V*cos is the projection of the relative velocity VX1 - VX2 on the line of sight from the source to the receiver; for an approaching source it is negative, and (4-2) gives it a red shift: 0.734 at 0.3*Vs, as relativity gives a receding source, while (4-3) gives a blue one, 1.363. The check box &quot;v(4-5)&quot; turns Lorentz&apos;s formula (2) into Ives&apos;s formula (4-5): Lorentz&apos;s formula is multiplied by the ratio of two relativistic factors found from the speeds VX1 and VX2. With &quot;+cos&quot; ticked, these factors are computed from the projections of the velocities on the line of sight.</translation>
    </message>
    <message>
        <source>А, если Вы отметите флажок «Фронты от излучения» (под окошками координат), то в автоматическом режиме фронт каждого периода растет от своего момента и точки излучения, сколько бы фронтов ни было в пути, и приходит к приемнику в момент, найденный точно внутри шага. Тогда сигнал может идти сколько угодно периодов и предупреждения о времени распространения нет, а источник и приемник должны двигаться медленнее сигнала. На рисунке видны все фронты в пути: впереди движущегося источника они сгущаются, позади редеют. Серия опытов делает свои опыты так же, когда отмечен такой же флажок в ее окне.</source>
        <translation>If you tick the check box &quot;Fronts from emission&quot; (below the coordinate boxes), then in automatic mode the front of each period grows from its own moment and point of emission, however many fronts are on their way, and reaches the receiver at the moment found exactly within the step. Then the signal may take any number of periods, there is no warning about the propagation time, and the source and the receiver must move slower than the signal. The picture shows all the fronts on their way: bunched ahead of a moving source and spread out behind it. A series of experiments makes its experiments the same way when the same check box in its window is ticked.</translation>
    </message>
    <message>
        <source>На этой форме для того, чтобы построить график, задайте максимальную скорость «Vmax, м/с» и максимальный сдвиг «dv/v max», масштабы осей «MV, (м/с)/см» и «Mdv/v, ед/см», выберите, что движется — поглотитель или излучатель, и теорию: «Классика», «СТО=» с коэффициентом K при b^2 или «СТО точно». «Классика» — это sqrt(1 + b^2) - 1: сигнал пересекает движение поглотителя под прямым углом и, по классике, приходит к нему со скоростью sqrt(c^2 + V^2); до членов порядка b^2 она совпадает с СТО, а классическая кинематика с излучателем в центре ротора вовсе не дает сдвига.</source>
        <translation>In that window, to plot a graph, set the highest speed &quot;Vmax, m/s&quot; and the largest shift &quot;dv/v max&quot;, the axis scales &quot;MV, (m/s)/cm&quot; and &quot;Mdv/v, 1/cm&quot;, choose what moves, the absorber or the emitter, and the theory: &quot;Classical&quot;, &quot;SR=&quot; with the coefficient K of b^2, or &quot;SR exact&quot;. &quot;Classical&quot; is sqrt(1 + b^2) - 1: the signal crosses the absorber&apos;s motion at a right angle and, classically, reaches it at a speed of sqrt(c^2 + V^2); to the order b^2 it agrees with relativity, while classical kinematics with the emitter at the rotor&apos;s centre gives no shift at all.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Русский</source>
        <comment>the language of this translation, named in itself</comment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Сохранить как…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Сохранить таблицу графика…</source>
        <translation>Save graph table…</translation>
    </message>
    <message>
        <source>Сохранить таблицу Li+…</source>
        <translation>Save Li+ table…</translation>
    </message>
    <message>
        <source>Сохранить таблицу…</source>
        <translation>Save table…</translation>
    </message>
    <message>
        <source>Язык / Language</source>
        <translation>Language / Язык</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Описание программы</source>
        <translation>Program description</translation>
    </message>
    <message>
        <source>Версия и лицензия</source>
        <translation>Version and licence</translation>
    </message>
    <message>
        <source>Как на рабочем столе / As on the desktop</source>
        <translation>As on the desktop / Как на рабочем столе</translation>
    </message>
    <message>
        <source>Сохранить таблицу серии…</source>
        <translation>Save series table…</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Открыть постановку…</source>
        <translation>Open set-up…</translation>
    </message>
    <message>
        <source>Сохранить постановку…</source>
        <translation>Save set-up…</translation>
    </message>
    <message>
        <source>Недавние постановки</source>
        <translation>Recent set-ups</translation>
    </message>
    <message>
        <source>Заметки к постановке</source>
        <translation>Notes on the set-up</translation>
    </message>
    <message>
        <source>Опыты</source>
        <translation>Experiments</translation>
    </message>
    <message>
        <source>Серия опытов…</source>
        <translation>Series of experiments…</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Масштаб окон</source>
        <translation>Window scale</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Читаемые числа</source>
        <translation>Readable numbers</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Отражатель…</source>
        <translation>Reflector…</translation>
    </message>
    <message>
        <source>Сигнал приемника</source>
        <translation>Receiver signal</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ</source>
        <translation>CONTINUE THE EXPERIMENT?</translation>
    </message>
    <message>
        <source>ПРОГРАММА РАБОТАЕТ НЕ КОРРЕКТНО<byte value="xd"/>
т.к. расчетный период сейчас меньше времени распространения сигнала<byte value="xd"/>
</source>
        <translation>THE PROGRAM IS NOT WORKING CORRECTLY<byte value="xd"/>
since the calculated period is now shorter than the signal&apos;s propagation time<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Введите правильно данные</source>
        <translation>Enter valid data</translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation>Calculation error</translation>
    </message>
    <message>
        <source>Ошибка сохранения изображения</source>
        <translation>Error saving the picture</translation>
    </message>
    <message>
        <source>Ошибка в отчете </source>
        <translation>Error in the report </translation>
    </message>
    <message>
        <source>Скорости источника и приемника должны быть меньше скорости сигнала</source>
        <translation>The speeds of source and receiver must be below the signal speed</translation>
    </message>
    <message>
        <source>Скорости источника и приемника не должны быть больше скорости сигнала</source>
        <translation>The speeds of source and receiver must not exceed the signal speed</translation>
    </message>
    <message>
        <source>Не могу найти эту точку</source>
        <translation>Cannot find this point</translation>
    </message>
    <message>
        <source>Ошибка рассчета</source>
        <translation>Calculation error</translation>
    </message>
    <message>
        <source>Расчетный период не должен быть меньше времени распространения сигнала</source>
        <translation>The calculated period must not be shorter than the signal&apos;s propagation time</translation>
    </message>
    <message>
        <source>Ошибка расчета</source>
        <translation>Calculation error</translation>
    </message>
    <message>
        <source>Ошибка сохранения</source>
        <translation>Error saving the file</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>, ключ </source>
        <translation>, key </translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>файл обрывается: постановка записана в нем не до конца</source>
        <translation>the file ends too soon: the set-up in it is incomplete</translation>
    </message>
    <message>
        <source>это не текст JSON, каким записываются постановки</source>
        <translation>this is not JSON text, the form in which set-ups are written</translation>
    </message>
    <message>
        <source>файл больше %1 МБ, постановка не бывает так велика</source>
        <translation>the file is larger than %1 MB; no set-up is that large</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>такого ключа в постановке нет</source>
        <translation>a set-up has no such key</translation>
    </message>
    <message>
        <source>ожидается число в кавычках (&quot;10000&quot;)</source>
        <translation>a number in quotes is expected (&quot;10000&quot;)</translation>
    </message>
    <message>
        <source>ожидается {&quot;Form1&quot;: {…}, …}</source>
        <translation>expected {&quot;Form1&quot;: {…}, …}</translation>
    </message>
    <message>
        <source>это не постановка Vexlo4 (в ней нет &quot;format&quot;: %1)</source>
        <translation>this is not a Vexlo4 set-up (it has no &quot;format&quot;: %1)</translation>
    </message>
    <message>
        <source>ожидается номер версии формата, целое число от 1</source>
        <translation>the format&apos;s version number is expected, a whole number from 1</translation>
    </message>
    <message>
        <source>постановка версии %1 записана более новой программой, а эта открывает версии до %2</source>
        <translation>the set-up of version %1 was written by a newer program; this one opens versions up to %2</translation>
    </message>
    <message>
        <source>ожидается текст в кавычках</source>
        <translation>a text in quotes is expected</translation>
    </message>
    <message>
        <source>ожидается список строк заметки в кавычках</source>
        <translation>a list of the note&apos;s lines in quotes is expected</translation>
    </message>
    <message>
        <source>ожидается число шагов в секунду из предлагаемых: %1 (0 — без ограничения)</source>
        <translation>one of the offered numbers of steps a second is expected: %1 (0 for no limit)</translation>
    </message>
    <message>
        <source>такого окна в постановке быть не может</source>
        <translation>a set-up cannot have such a window</translation>
    </message>
    <message>
        <source>ожидается {&quot;Text1&quot;: &quot;86.6&quot;, …}</source>
        <translation>expected {&quot;Text1&quot;: &quot;86.6&quot;, …}</translation>
    </message>
    <message>
        <source>в окне %1 нет такого поля</source>
        <translation>window %1 has no such field</translation>
    </message>
    <message>
        <source>ожидается true или false</source>
        <translation>true or false is expected</translation>
    </message>
    <message>
        <source>отмечены сразу %1, а из %2 отмечается одно</source>
        <translation>%1 are chosen together, but only one of %2 may be chosen</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>ожидается число в кавычках (&quot;86.6&quot;) или текст {&quot;text&quot;: &quot;…&quot;}</source>
        <translation>a number in quotes (&quot;86.6&quot;) or a text {&quot;text&quot;: &quot;…&quot;} is expected</translation>
    </message>
    <message>
        <source>Не рассчитано точек серии: %1 из %2</source>
        <translation>Points of the series not computed: %1 of %2</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>Постановка не открыта: %1
%2</source>
        <translation>The set-up was not opened: %1
%2</translation>
    </message>
    <message>
        <source>Постановку можно открыть, когда эксперимент остановлен</source>
        <translation>A set-up can be opened when the experiment has stopped</translation>
    </message>
    <message>
        <source>Звука еще нет: ни один период не принят</source>
        <translation>No sound yet: no period has been received</translation>
    </message>
    <message>
        <source>Звук длиннее 10 минут: задайте период короче</source>
        <translation>The sound is longer than 10 minutes: set a shorter period</translation>
    </message>
    <message>
        <source>«%1» — не число (числа записываются с точкой: &quot;86.6&quot;, &quot;1E-3&quot;; текст, который не число, — {&quot;text&quot;: &quot;…&quot;})</source>
        <translation>&quot;%1&quot; is not a number (numbers are written with a decimal point: &quot;86.6&quot;, &quot;1E-3&quot;; a text that is not a number, as {&quot;text&quot;: &quot;…&quot;})</translation>
    </message>
    <message>
        <source>название длиннее %1 знаков</source>
        <translation>the title is longer than %1 characters</translation>
    </message>
    <message>
        <source>в заметке строка длиннее %1 знаков: окно заметок таких не держит</source>
        <translation>a line of the note is longer than %1 characters: the notes window holds no such lines</translation>
    </message>
    <message>
        <source>текст длиннее %1 знаков: поле столько не держит</source>
        <translation>a text longer than %1 characters: the box holds no more</translation>
    </message>
    <message>
        <source>после конца текста JSON в файле есть еще что-то</source>
        <translation>the file goes on after the end of the JSON text</translation>
    </message>
    <message>
        <source>списки и объекты вложены глубже %1 уровней</source>
        <translation>lists and objects nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>ключ «%1» повторяется</source>
        <translation>the key «%1» comes twice</translation>
    </message>
    <message>
        <source>«%1» — число записано не по правилам JSON (так: 86.6, -0.5, 1E-3)</source>
        <translation>«%1» is a number not written by the rules of JSON (thus: 86.6, -0.5, 1E-3)</translation>
    </message>
    <message>
        <source>«%1» — число вне пределов чисел двойной точности</source>
        <translation>«%1» is a number beyond the range of double precision</translation>
    </message>
    <message>
        <source>после \u ожидаются четыре шестнадцатеричные цифры</source>
        <translation>four hexadecimal digits are expected after \u</translation>
    </message>
    <message>
        <source>знак U+%1 в кавычках как есть: в JSON он записывается как \u%1</source>
        <translation>the character U+%1 as it is within quotes: JSON writes it as \u%1</translation>
    </message>
    <message>
        <source>«\%1» — такого знака после \ в JSON нет (есть \&quot; \\ \/ \b \f \n \r \t \uXXXX)</source>
        <translation>«\%1»: JSON has no such character after \ (it has \&quot; \\ \/ \b \f \n \r \t \uXXXX)</translation>
    </message>
    <message>
        <source>«\u%1» — половина суррогатной пары без второй половины: такого знака нет</source>
        <translation>«\u%1» is half of a surrogate pair without its other half: there is no such character</translation>
    </message>
    <message>
        <source>источник или приемник не медленнее сигнала: %1</source>
        <translation>the source or the receiver not slower than the signal: %1</translation>
    </message>
    <message>
        <source>ошибка решения (скорость выше Vs, деление на ноль, конец записей): %1</source>
        <translation>calculation error (a speed above Vs, a division by zero, the end of the records): %1</translation>
    </message>
    <message>
        <source>сигнал шел дольше условного периода T00: %1; с «Фронты от излучения» такого ограничения нет</source>
        <translation>the signal took longer than the conventional period T00: %1; with &quot;Fronts from emission&quot; there is no such limit</translation>
    </message>
    <message>
        <source>В опыте с отражателем отражатель должен двигаться медленнее сигнала: его скорость меньше Vs</source>
        <translation>In an experiment with a reflector the reflector must move slower than the signal: at a speed below Vs</translation>
    </message>
    <message>
        <source>На диске нет места</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>На месте файла стоит не обычный файл</source>
        <translation>Something other than an ordinary file stands at the file&apos;s name</translation>
    </message>
    <message>
        <source>На месте файла стоит символическая ссылка</source>
        <translation>A symbolic link stands at the file&apos;s name</translation>
    </message>
    <message>
        <source>Диск принял только %1 байт из %2</source>
        <translation>The disk took only %1 of %2 bytes</translation>
    </message>
    <message>
        <source>Файл слишком велик для этого диска</source>
        <translation>The file is too large for this disk</translation>
    </message>
    <message>
        <source>Файл не удалось создать</source>
        <translation>The file could not be created</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>Система отказала: %1</source>
        <translation>The system refused: %1</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода: диск не записал файл</source>
        <translation>Input/output error: the disk did not write the file</translation>
    </message>
    <message>
        <source>Такой папки нет</source>
        <translation>There is no such folder</translation>
    </message>
    <message>
        <source>Превышена квота на диске</source>
        <translation>The disk quota is used up</translation>
    </message>
    <message>
        <source>Номер не годится для имени файла: в нем «/», «\», «..» или управляющий знак</source>
        <translation>The number cannot stand in a file name: it holds /, \, .. or a control character</translation>
    </message>
    <message>
        <source>Диск доступен только для чтения</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>Содержимое файла не удалось составить</source>
        <translation>The file&apos;s content could not be made</translation>
    </message>
    <message>
        <source>Нет формата рисунка с окончанием .%1</source>
        <translation>No picture format ends in .%1</translation>
    </message>
    <message>
        <source>Нет прав на запись в эту папку или файл</source>
        <translation>No permission to write in this folder or file</translation>
    </message>
    <message>
        <source>На месте файла стоит папка</source>
        <translation>A folder stands at the file&apos;s name</translation>
    </message>
    <message>
        <source>Приемник движется быстрее сигнала и ушел от фронтов: ни один следующий фронт его не догонит. Опыт остановлен</source>
        <translation>The receiver moves faster than the signal and has left the fronts behind: no front to come will reach it. The experiment has stopped</translation>
    </message>
    <message>
        <source>Быстрее света не движутся ни источник, ни приемник: скорость каждого должна быть меньше скорости света</source>
        <translation>Neither the source nor the receiver moves faster than light: each must be slower than the speed of light</translation>
    </message>
    <message>
        <source>В опыте с отражателем источник и приемник должны двигаться медленнее сигнала: скорость каждого меньше Vs</source>
        <translation>In an experiment with a reflector the source and the receiver must move slower than the signal: each at a speed below Vs</translation>
    </message>
    <message>
        <source>Сначала задайте условный период: нажмите «Задать T00, с»</source>
        <translation>Set the conventional period first: press "Set T00, s"</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>2 как 3-2</source>
        <translation>2 as 3-2</translation>
    </message>
    <message>
        <source>одночастотная Л или V схема (требуемые значения)</source>
        <translation>single-frequency Λ or V scheme (required values)</translation>
    </message>
    <message>
        <source>двухчастотная каскадная или двухфотонная схема (возможная частота)</source>
        <translation>two-frequency cascade or two-photon scheme (possible frequency)</translation>
    </message>
    <message>
        <source>Айвс (4-5) v=v(2)*G2/G1: формула Лоренца с релятивистскими множителями</source>
        <translation>Ives (4-5) v=v(2)*G2/G1: the Lorentz formula with the relativistic factors</translation>
    </message>
    <message>
        <source>время движения сигнала, с</source>
        <translation>signal travel time, s</translation>
    </message>
    <message>
        <source>Лоренц (2): луч зрения по одновременным положениям тел</source>
        <translation>Lorentz (2): the line of sight between the simultaneous positions of the bodies</translation>
    </message>
    <message>
        <source>Сорвел (3): луч зрения из точки, где источник излучил сигнал</source>
        <translation>Sorvel (3): the line of sight from where the source emitted the signal</translation>
    </message>
    <message>
        <source>V ротора, м/с</source>
        <translation>rotor V, m/s</translation>
    </message>
    <message>
        <source>Li+, не формула: v0a/v0, лазер va, как его видят ионы</source>
        <translation>Li+, no formula: v0a/v0, the laser va as the ions perceive it</translation>
    </message>
    <message>
        <source>(3-2): формула Сорвела (3) с поправками на аберрацию dv1, dv2</source>
        <translation>(3-2): the Sorvel formula (3) with the aberration corrections dv1, dv2</translation>
    </message>
    <message>
        <source>v1, Гц</source>
        <translation>v1, Hz</translation>
    </message>
    <message>
        <source>формула</source>
        <translation>formula</translation>
    </message>
    <message>
        <source>(4-1) v=v(4-4)/G: вариант формулы СТО</source>
        <translation>(4-1) v=v(4-4)/G: a variant of the SR formula</translation>
    </message>
    <message>
        <source>Alfa, град</source>
        <translation>Alfa, deg</translation>
    </message>
    <message>
        <source>V/Vsv иона</source>
        <translation>V/Vsv of the ion</translation>
    </message>
    <message>
        <source>%1 м/с</source>
        <translation>%1 m/s</translation>
    </message>
    <message>
        <source>Li+, не формула: v0p/v0, лазер vp, как его видят ионы</source>
        <translation>Li+, no formula: v0p/v0, the laser vp as the ions perceive it</translation>
    </message>
    <message>
        <source>v/v0 (Y)</source>
        <translation>v/v0 (Y)</translation>
    </message>
    <message>
        <source>СТО (4-4) v=v0*(1-V/Vs): формула первого порядка по V/Vs</source>
        <translation>SR (4-4) v=v0*(1-V/Vs): the formula to first order in V/Vs</translation>
    </message>
    <message>
        <source>X = V/Vs</source>
        <translation>X = V/Vs</translation>
    </message>
    <message>
        <source>(4-3) v=v0*G/(1+V/Vs): вариант формулы СТО</source>
        <translation>(4-3) v=v0*G/(1+V/Vs): a variant of the SR formula</translation>
    </message>
    <message>
        <source>(4-2) v=v0*G/(1-V/Vs): вариант формулы СТО</source>
        <translation>(4-2) v=v0*G/(1-V/Vs): a variant of the SR formula</translation>
    </message>
    <message>
        <source>dv/v точки</source>
        <translation>dv/v of the point</translation>
    </message>
    <message>
        <source>dL(dv)</source>
        <translation>dL(dv)</translation>
    </message>
    <message>
        <source>Формула Лоренца (2) с поправками на аберрацию dv1, dv2, как в (3-2)</source>
        <translation>The Lorentz formula (2) with the aberration corrections dv1, dv2, as in (3-2)</translation>
    </message>
    <message>
        <source>наблюдаемая частота периода</source>
        <translation>observed frequency of each period</translation>
    </message>
    <message>
        <source>передатчик</source>
        <translation>transmitter</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>конус</source>
        <translation>cone</translation>
    </message>
    <message>
        <source>частота передатчика v0</source>
        <translation>transmitter frequency v0</translation>
    </message>
    <message>
        <source>T, с</source>
        <translation>T, s</translation>
    </message>
    <message>
        <source>приемник</source>
        <translation>receiver</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>             обрабатываем сигналы условного периода № </source>
        <translation>             processing the signals of conventional period No. </translation>
    </message>
    <message>
        <source> координаты и время источника и приемника для начала и конца</source>
        <translation> coordinates and times of source and receiver for the start and the end</translation>
    </message>
    <message>
        <source> угол луча зрения в начале приема условного периода = </source>
        <translation> line-of-sight angle at the start of reception of the period = </translation>
    </message>
    <message>
        <source> отклонение скорости приемника Qn1(</source>
        <translation> angle of the receiver&apos;s velocity to the line of sight Qn1(</translation>
    </message>
    <message>
        <source> отклонение скорости источника  Qn2(</source>
        <translation> angle of the source&apos;s velocity to the line of sight   Qn2(</translation>
    </message>
    <message>
        <source> наблюдаемый условный период на приемнике и реальная частота </source>
        <translation> conventional period observed at the receiver, and the real frequency </translation>
    </message>
    <message>
        <source> расчетная реальная частота принимаемого сигнала  </source>
        <translation> computed real frequency of the received signal  </translation>
    </message>
    <message>
        <source> частота в начале условного периода v1n(</source>
        <translation> frequency at the start of the period v1n(</translation>
    </message>
    <message>
        <source> частота в конце условного периода   v1k(</source>
        <translation> frequency at the end of the period   v1k(</translation>
    </message>
    <message>
        <source>№ периода      угол       наблюдаемая частота     расчетная частота </source>
        <translation>period No.     angle      observed frequency      computed frequency </translation>
    </message>
    <message>
        <source>        1- приемник  2- источник  i - номер условного периода</source>
        <translation>        1- receiver  2- source  i - number of the conventional period</translation>
    </message>
    <message>
        <source> Tn2(i)- время начала передачи сигнала i-го периода</source>
        <translation> Tn2(i)- time the source starts sending the signal of period i</translation>
    </message>
    <message>
        <source> Tk1(i)- время конца приема сигнала i-го периода</source>
        <translation> Tk1(i)- time the reception of the signal of period i ends</translation>
    </message>
    <message>
        <source> Tn1(i)- время при приеме сигнала i-го периода, когда источник </source>
        <translation> Tn1(i)- time, during the reception of period i, at which the source </translation>
    </message>
    <message>
        <source>                     начал передачу сигнала следующего периода</source>
        <translation>                     began sending the signal of the next period</translation>
    </message>
    <message>
        <source> Xn2(i)- коорд. источника в начале передачи сигнала i-го периода</source>
        <translation> Xn2(i)- source coord. at the start of sending the signal of period i</translation>
    </message>
    <message>
        <source> Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода</source>
        <translation> Xn1(i)- receiver coord. at the start of sending the signal of period i+1</translation>
    </message>
    <message>
        <source> Xk2(i)- коорд. источника в тот момент времени, когда сигнал от </source>
        <translation> Xk2(i)- source coord. at the moment when the signal from </translation>
    </message>
    <message>
        <source>                           начала i-го периода достиг приемника</source>
        <translation>                           the start of period i reached the receiver</translation>
    </message>
    <message>
        <source> Xk1(i)- координата приемника в конце приема сигнала i-го периода</source>
        <translation> Xk1(i)- receiver coordinate at the end of reception of period i</translation>
    </message>
    <message>
        <source> - угол между скоростью приемника и осью X</source>
        <translation> - angle between the receiver&apos;s velocity and the X axis</translation>
    </message>
    <message>
        <source> Qn1(i) - угол между лучом зрения с источника и скоростью приемника </source>
        <translation> Qn1(i) - angle between the line of sight from the source and the receiver&apos;s velocity </translation>
    </message>
    <message>
        <source> - угол между скоростью источника и осью X</source>
        <translation> - angle between the source&apos;s velocity and the X axis</translation>
    </message>
    <message>
        <source> Qn2(i) - угол между лучом зрения с источника и скоростью источника </source>
        <translation> Qn2(i) - angle between the line of sight from the source and the source&apos;s velocity </translation>
    </message>
    <message>
        <source>    - условный период колебаний</source>
        <translation>    - conventional period of the oscillations</translation>
    </message>
    <message>
        <source>     - частота передатчика </source>
        <translation>     - transmitter frequency </translation>
    </message>
    <message>
        <source>  - периодов передатчика в условном периоде </source>
        <translation>  - transmitter periods in one conventional period </translation>
    </message>
    <message>
        <source>Серия опытов: %1 от %2 до %3, точек %4, периоды %5 - %6</source>
        <translation>Series of experiments: %1 from %2 to %3, %4 points, periods %5 - %6</translation>
    </message>
    <message>
        <source>не рассчитано точек: %1 из %2</source>
        <translation>points not computed: %1 of %2</translation>
    </message>
    <message>
        <source>серия остановлена: рассчитано точек %1 из %2</source>
        <translation>series stopped: %1 of %2 points computed</translation>
    </message>
    <message>
        <source>№ периода   Tk3(i-1)   Tk1(i-1)   отражатель   по формуле   эхо   классика   по лучам зрения   СТО   биения, Гц</source>
        <translation>period No.   Tk3(i-1)   Tk1(i-1)   reflector   by formula   echo   classical   by lines of sight   relativity   beat, Hz</translation>
    </message>
    <message>
        <source> эхо: начало периода i достигло отражателя в Tk3(i-1) и вернулось к приемнику в Tk1(i-1); частоты, Гц</source>
        <translation> echo: the start of period i reached the reflector at Tk3(i-1) and came back to the receiver at Tk1(i-1); frequencies in Hz</translation>
    </message>
    <message>
        <source> n1 - от точки излучения к точке отражения, n2 - от нее к точке приема; v·cos θ1, v·cos θ2 - скорость отражателя к источнику и к приемнику вдоль n1 и n2</source>
        <translation> n1 - from the point of emission to the point of reflection, n2 - from there to the point of reception; v·cos θ1, v·cos θ2 - the reflector&apos;s speed toward the source and toward the receiver along n1 and n2</translation>
    </message>
    <message>
        <source> отражатель: v0·(Vs - V3·n1)/(Vs - V2·n1); классика: он же·(Vs - V1·n2)/(Vs - V3·n2); по лучам зрения: v0·(Vs + v·cos θ1)/(Vs - v·cos θ2); СТО: v0·(1 + β)/(1 - β), β = v·cos θ1/Vs</source>
        <translation> reflector: v0·(Vs - V3·n1)/(Vs - V2·n1); classical: the same·(Vs - V1·n2)/(Vs - V3·n2); by lines of sight: v0·(Vs + v·cos θ1)/(Vs - v·cos θ2); relativity: v0·(1 + β)/(1 - β), β = v·cos θ1/Vs</translation>
    </message>
    <message>
        <source>   обратный порядок</source>
        <translation>   in reverse order</translation>
    </message>
    <message>
        <source> конус прошел приемник при T = %1 с</source>
        <translation> the cone passed the receiver at T = %1 s</translation>
    </message>
    <message>
        <source> конус приемник не прошел</source>
        <translation> the cone has not passed the receiver</translation>
    </message>
    <message>
        <source>    начало приема, с</source>
        <translation>    heard from, s</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>%1 шагов/с</source>
        <translation>%1 steps/s</translation>
    </message>
    <message>
        <source>без ограничения</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>Период: %1    T = %2 с</source>
        <translation>Period: %1    T = %2 s</translation>
    </message>
    <message>
        <source>достигнут последний период</source>
        <translation>last period reached</translation>
    </message>
    <message>
        <source>Звук недоступен: нет звукового устройства</source>
        <translation>No sound: there is no sound device</translation>
    </message>
    <message>
        <source>Звук выключен: звуковое устройство не работает</source>
        <translation>Sound off: the sound device does not work</translation>
    </message>
    <message>
        <source>приемник</source>
        <translation>receiver</translation>
    </message>
    <message>
        <source>передатчик</source>
        <translation>transmitter</translation>
    </message>
    <message>
        <source>оба</source>
        <translation>both</translation>
    </message>
    <message>
        <source>вместе</source>
        <translation>together</translation>
    </message>
    <message>
        <source>220 Гц</source>
        <translation>220 Hz</translation>
    </message>
    <message>
        <source>440 Гц</source>
        <translation>440 Hz</translation>
    </message>
    <message>
        <source>880 Гц</source>
        <translation>880 Hz</translation>
    </message>
    <message>
        <source>истинная частота</source>
        <translation>true frequency</translation>
    </message>
    <message>
        <source>Серия: %1 из %2</source>
        <translation>Series: %1 of %2</translation>
    </message>
    <message>
        <source>%1 Гц</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>принято в периоде %1: %2    %3: %4</source>
        <translation>received in period %1: %2    %3: %4</translation>
    </message>
    <message>
        <source>эхо в периоде %1: биения %2    сдвиг у отражателя %3</source>
        <translation>echo in period %1: beat %2    shift at the reflector %3</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>СТО K*b^2</source>
        <translation>SR K*b^2</translation>
    </message>
    <message>
        <source>СТО точно</source>
        <translation>SR exact</translation>
    </message>
    <message>
        <source>Классика</source>
        <translation>Classical</translation>
    </message>
    <message>
        <source>Tn2(i), с</source>
        <translation>Tn2(i), s</translation>
    </message>
    <message>
        <source>Xn2(i), м</source>
        <translation>Xn2(i), m</translation>
    </message>
    <message>
        <source>Yn2(i), м</source>
        <translation>Yn2(i), m</translation>
    </message>
    <message>
        <source>Tk1(i-1), с</source>
        <translation>Tk1(i-1), s</translation>
    </message>
    <message>
        <source>Xk1(i-1), м</source>
        <translation>Xk1(i-1), m</translation>
    </message>
    <message>
        <source>Yk1(i-1), м</source>
        <translation>Yk1(i-1), m</translation>
    </message>
    <message>
        <source>dT(i), с</source>
        <translation>dT(i), s</translation>
    </message>
    <message>
        <source>Nv0/dT(i), Гц</source>
        <translation>Nv0/dT(i), Hz</translation>
    </message>
    <message>
        <source>v1n(i), Гц</source>
        <translation>v1n(i), Hz</translation>
    </message>
    <message>
        <source>v1k(i), Гц</source>
        <translation>v1k(i), Hz</translation>
    </message>
    <message>
        <source>An(i), град</source>
        <translation>An(i), deg</translation>
    </message>
    <message>
        <source>Лоренц (2)</source>
        <translation>Lorentz (2)</translation>
    </message>
    <message>
        <source>Сорвел (3)</source>
        <translation>Sorvel (3)</translation>
    </message>
    <message>
        <source>СТО (4-4)</source>
        <translation>SR (4-4)</translation>
    </message>
    <message>
        <source>углов Q</source>
        <translation>angle Q</translation>
    </message>
    <message>
        <source>dv1, dv2 точно</source>
        <translation>dv1, dv2 exact</translation>
    </message>
    <message>
        <source>dv1, dv2 прибл.</source>
        <translation>dv1, dv2 approx.</translation>
    </message>
    <message>
        <source>Q, град</source>
        <translation>Q, deg</translation>
    </message>
    <message>
        <source>угол излучения, град: </source>
        <translation>emission angle, deg: </translation>
    </message>
    <message>
        <source>vp, Гц</source>
        <translation>vp, Hz</translation>
    </message>
    <message>
        <source>va, Гц</source>
        <translation>va, Hz</translation>
    </message>
    <message>
        <source>v0p, Гц</source>
        <translation>v0p, Hz</translation>
    </message>
    <message>
        <source>v0a, Гц</source>
        <translation>v0a, Hz</translation>
    </message>
    <message>
        <source>V, м/с</source>
        <translation>V, m/s</translation>
    </message>
    <message>
        <source>точка V, м/с</source>
        <translation>point V, m/s</translation>
    </message>
    <message>
        <source>точка dv/v</source>
        <translation>point dv/v</translation>
    </message>
    <message>
        <source>разброс</source>
        <translation>spread</translation>
    </message>
    <message>
        <source>периодов</source>
        <translation>periods</translation>
    </message>
    <message>
        <source>опыт-(%1)</source>
        <translation>observed − (%1)</translation>
    </message>
    <message>
        <source>время сигнала больше T00</source>
        <translation>signal time above T00</translation>
    </message>
    <message>
        <source>ошибка решения</source>
        <translation>calculation error</translation>
    </message>
    <message>
        <source>тело не медленнее Vs</source>
        <translation>body not slower than Vs</translation>
    </message>
    <message>
        <source>Xk3(i-1), м</source>
        <translation>Xk3(i-1), m</translation>
    </message>
    <message>
        <source>опыт-(эхо)</source>
        <translation>observed − (echo)</translation>
    </message>
    <message>
        <source>Yk3(i-1), м</source>
        <translation>Yk3(i-1), m</translation>
    </message>
    <message>
        <source>Tk3(i-1), с</source>
        <translation>Tk3(i-1), s</translation>
    </message>
    <message>
        <source>биения, Гц</source>
        <translation>beat, Hz</translation>
    </message>
    <message>
        <source>(эхо)</source>
        <translation>(echo)</translation>
    </message>
    <message>
        <source>Nv0/dT3(i), Гц</source>
        <translation>Nv0/dT3(i), Hz</translation>
    </message>
    <message>
        <source>Nv0/dT, Гц</source>
        <translation>Nv0/dT, Hz</translation>
    </message>
    <message>
        <source>обратный порядок</source>
        <translation>in reverse order</translation>
    </message>
    <message>
        <source>период</source>
        <translation>period</translation>
    </message>
    <message>
        <source>конец приема, с</source>
        <translation>heard to, s</translation>
    </message>
    <message>
        <source>расчетная частота, Гц</source>
        <translation>computed frequency, Hz</translation>
    </message>
    <message>
        <source>начало приема, с</source>
        <translation>heard from, s</translation>
    </message>
    <message>
        <source>v/v0</source>
        <translation>v/v0</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Координата X приемника в момент T00, м (км)</source>
        <translation>Receiver&apos;s X coordinate at time T00, m (km)</translation>
    </message>
    <message>
        <source>Скорость приемника вдоль оси X, м/с (км/с)</source>
        <translation>Receiver&apos;s velocity along the X axis, m/s (km/s)</translation>
    </message>
    <message>
        <source>Координата X источника в момент T00, м (км)</source>
        <translation>Source&apos;s X coordinate at time T00, m (km)</translation>
    </message>
    <message>
        <source>Скорость источника вдоль оси X, м/с (км/с)</source>
        <translation>Source&apos;s velocity along the X axis, m/s (km/s)</translation>
    </message>
    <message>
        <source>Координата Y приемника в момент T00, м (км)</source>
        <translation>Receiver&apos;s Y coordinate at time T00, m (km)</translation>
    </message>
    <message>
        <source>Скорость приемника вдоль оси Y, м/с (км/с)</source>
        <translation>Receiver&apos;s velocity along the Y axis, m/s (km/s)</translation>
    </message>
    <message>
        <source>Координата Y источника в момент T00, м (км)</source>
        <translation>Source&apos;s Y coordinate at time T00, m (km)</translation>
    </message>
    <message>
        <source>Скорость источника вдоль оси Y, м/с (км/с)</source>
        <translation>Source&apos;s velocity along the Y axis, m/s (km/s)</translation>
    </message>
    <message>
        <source>Текущая координата X приемника во время опыта, м</source>
        <translation>Receiver&apos;s current X coordinate during the run, m</translation>
    </message>
    <message>
        <source>Текущая координата X источника во время опыта, м</source>
        <translation>Source&apos;s current X coordinate during the run, m</translation>
    </message>
    <message>
        <source>Текущая координата Y приемника во время опыта, м</source>
        <translation>Receiver&apos;s current Y coordinate during the run, m</translation>
    </message>
    <message>
        <source>Текущая координата Y источника во время опыта, м</source>
        <translation>Source&apos;s current Y coordinate during the run, m</translation>
    </message>
    <message>
        <source>Расстояние R от приемника до точки, где источник начал текущий период, м</source>
        <translation>Distance R from the receiver to the point where the source began the current period, m</translation>
    </message>
    <message>
        <source>Условный период T00, с</source>
        <translation>Conventional period T00, s</translation>
    </message>
    <message>
        <source>Шаг модели по времени, с</source>
        <translation>Time step of the model, s</translation>
    </message>
    <message>
        <source>Скорость распространения сигнала Vs, м/с (км/с)</source>
        <translation>Signal propagation speed Vs, m/s (km/s)</translation>
    </message>
    <message>
        <source>Число периодов передатчика в одном условном периоде T00</source>
        <translation>Number of transmitter periods in one conventional period T00</translation>
    </message>
    <message>
        <source>Номер текущего условного периода</source>
        <translation>Number of the current conventional period</translation>
    </message>
    <message>
        <source>NC0: число шагов модели между обновлениями рисунка и окошек</source>
        <translation>NC0: model steps between updates of the picture and the boxes</translation>
    </message>
    <message>
        <source>Масштаб рисунка: метров (километров) на сантиметр сетки</source>
        <translation>Picture scale: metres (kilometres) per grid centimetre</translation>
    </message>
    <message>
        <source>Текущее время модели, с</source>
        <translation>Current model time, s</translation>
    </message>
    <message>
        <source>Номер файла рисунка: Vexlo, номер, .bmp</source>
        <translation>Number of the picture file: Vexlo, number, .bmp</translation>
    </message>
    <message>
        <source>Скорость ионного пучка в долях c, для которой берутся частоты лазеров опыта</source>
        <translation>Ion-beam speed, in units of c, whose experimental laser frequencies are taken</translation>
    </message>
    <message>
        <source>Несмещенная длина волны (нм) или частота (ТГц) спектральной линии</source>
        <translation>Unshifted wavelength (nm) or frequency (THz) of a spectral line</translation>
    </message>
    <message>
        <source>Сдвиг длины волны или частоты линии: результат расчета или измеренный сдвиг для «X=»</source>
        <translation>Shift of the line&apos;s wavelength or frequency: the computed result, or the measured shift for &quot;X=&quot;</translation>
    </message>
    <message>
        <source>VXsys: скорость системы отсчета вдоль оси X, м/с</source>
        <translation>VXsys: speed of the frame of reference along the X axis, m/s</translation>
    </message>
    <message>
        <source>Alfa: угол между лучом зрения и осью X, градусы</source>
        <translation>Alfa: angle between the line of sight and the X axis, degrees</translation>
    </message>
    <message>
        <source>Масштаб графика: единиц v/v0 на сантиметр сетки</source>
        <translation>Graph scale: v/v0 per grid centimetre</translation>
    </message>
    <message>
        <source>X точки графика: скорость в долях Vs или угол Q в градусах</source>
        <translation>X of a graph point: speed in units of Vs, or angle Q in degrees</translation>
    </message>
    <message>
        <source>Y точки графика: отношение частот v1/v0</source>
        <translation>Y of a graph point: frequency ratio v1/v0</translation>
    </message>
    <message>
        <source>Начать вычислительный эксперимент с начальных положений тел</source>
        <translation>Start the computational experiment from the bodies&apos; starting positions</translation>
    </message>
    <message>
        <source>Остановить эксперимент в конце текущего шага</source>
        <translation>Stop the experiment at the end of the current step</translation>
    </message>
    <message>
        <source>Продолжить остановленный эксперимент</source>
        <translation>Continue the stopped experiment</translation>
    </message>
    <message>
        <source>Сделать один шаг эксперимента и остановиться</source>
        <translation>Take one step of the experiment and stop</translation>
    </message>
    <message>
        <source>Стереть рисунок и нарисовать пустую сетку сцены</source>
        <translation>Clear the picture and draw the empty scene grid</translation>
    </message>
    <message>
        <source>Сохранить рисунок в файл Vexlo, номер, .bmp в текущей папке</source>
        <translation>Save the picture to the file Vexlo, number, .bmp in the current folder</translation>
    </message>
    <message>
        <source>Нанести на график наблюдаемые частоты первых 20 периодов последнего опыта</source>
        <translation>Plot the observed frequencies of the first 20 periods of the last run</translation>
    </message>
    <message>
        <source>Открыть описание программы</source>
        <translation>Open the program&apos;s description</translation>
    </message>
    <message>
        <source>Открыть калькулятор частоты приема для одного положения тел</source>
        <translation>Open the calculator of the received frequency for one configuration</translation>
    </message>
    <message>
        <source>Построить график выбранной формулы в функции от величины, выбранной под кнопкой</source>
        <translation>Plot the chosen formula against the quantity chosen below the button</translation>
    </message>
    <message>
        <source>Задать условный период T00: найти положения тел на период раньше и нарисовать их</source>
        <translation>Set the conventional period T00: find where both bodies were one period earlier and draw them</translation>
    </message>
    <message>
        <source>Нарисовать пустую сетку графика для выбранной величины</source>
        <translation>Draw the empty graph frame for the chosen quantity</translation>
    </message>
    <message>
        <source>Поставить на график точку из окошек X и Y</source>
        <translation>Mark the point typed in X and Y on the graph</translation>
    </message>
    <message>
        <source>Закрыть все окна и завершить программу</source>
        <translation>Close every window and end the program</translation>
    </message>
    <message>
        <source>Отношение v/v0, когда движется только приемник (VX1) или только источник (VX2) со скоростью X·Vs, при угле луча зрения Alfa</source>
        <translation>The ratio v/v0 when only the receiver (VX1) or only the source (VX2) moves, at the speed X·Vs, the line of sight at the angle Alfa</translation>
    </message>
    <message>
        <source>Отношение v/v0 и сдвиг линии для заданных положений и скоростей в системе отсчета, движущейся вдоль оси X со скоростью VXsys</source>
        <translation>The ratio v/v0 and the line shift for the given positions and speeds, in a frame of reference moving along the X axis at VXsys</translation>
    </message>
    <message>
        <source>Скорость X в долях Vs по измеренному сдвигу dL линии L0, по формуле Лоренца</source>
        <translation>The speed X, in units of Vs, from the measured shift dL of the line L0, by Lorentz&apos;s formula</translation>
    </message>
    <message>
        <source>Частоты лазеров для спектроскопии быстрого пучка ионов лития</source>
        <translation>Laser frequencies for spectroscopy of a fast beam of lithium ions</translation>
    </message>
    <message>
        <source>Автоматический режим; без него опыт останавливается после каждого принятого периода и спрашивает, продолжать ли</source>
        <translation>Automatic run; cleared, the run stops after every received period and asks whether to go on</translation>
    </message>
    <message>
        <source>Рисовать колебания передатчика синусоидой</source>
        <translation>Draw the transmitter&apos;s oscillations as a sine curve</translation>
    </message>
    <message>
        <source>Выводить отчет в окно отчета; снятый флажок закрывает отчет вместе с его текстом</source>
        <translation>Write the report into the report window; cleared, it closes the report and discards its text</translation>
    </message>
    <message>
        <source>Писать на рисунке моменты времени и координаты</source>
        <translation>Write the moments and coordinates on the picture</translation>
    </message>
    <message>
        <source>Формула Айвса (4-5): формула Лоренца (2) с двумя релятивистскими множителями</source>
        <translation>Ives&apos;s formula (4-5): Lorentz&apos;s formula (2) with two relativistic factors</translation>
    </message>
    <message>
        <source>Схема поправок на аберрацию (3-2-2) вместо (3-2-1)</source>
        <translation>Aberration correction scheme (3-2-2) in place of (3-2-1)</translation>
    </message>
    <message>
        <source>Взять частоты лазеров опыта при скорости ионов в окошке справа</source>
        <translation>Take the experiment&apos;s laser frequencies at the ion speed in the box to the right</translation>
    </message>
    <message>
        <source>Считать отношения длин волн вместо отношений частот</source>
        <translation>Compute wavelength ratios in place of frequency ratios</translation>
    </message>
    <message>
        <source>Формула Лоренца (2) по текущим положениям тел</source>
        <translation>Lorentz&apos;s formula (2), from the bodies&apos; current positions</translation>
    </message>
    <message>
        <source>Формула Сорвела (3): луч зрения из точки, где источник излучил сигнал</source>
        <translation>Sorvel&apos;s formula (3): the line of sight from the point where the source emitted the signal</translation>
    </message>
    <message>
        <source>Формула специальной теории относительности (4-4) и ее варианты</source>
        <translation>The special-relativity formula (4-4) and its variants</translation>
    </message>
    <message>
        <source>Вариант (4-1) формулы СТО; отмечается не больше одного варианта</source>
        <translation>Variant (4-1) of the SR formula; at most one variant is ticked</translation>
    </message>
    <message>
        <source>Вариант (4-2) формулы СТО; отмечается не больше одного варианта</source>
        <translation>Variant (4-2) of the SR formula; at most one variant is ticked</translation>
    </message>
    <message>
        <source>Вариант (4-3) формулы СТО; отмечается не больше одного варианта</source>
        <translation>Variant (4-3) of the SR formula; at most one variant is ticked</translation>
    </message>
    <message>
        <source>Релятивистские множители по проекциям скоростей на луч зрения</source>
        <translation>Relativistic factors from the velocities&apos; projections on the line of sight</translation>
    </message>
    <message>
        <source>Координаты в метрах, скорости в метрах в секунду</source>
        <translation>Coordinates in metres, speeds in metres per second</translation>
    </message>
    <message>
        <source>Координаты в километрах, скорости в километрах в секунду</source>
        <translation>Coordinates in kilometres, speeds in kilometres per second</translation>
    </message>
    <message>
        <source>График и расчеты в функции от скорости приемника VX1</source>
        <translation>Graph and calculations as functions of the receiver&apos;s speed VX1</translation>
    </message>
    <message>
        <source>График и расчеты в функции от скорости источника VX2</source>
        <translation>Graph and calculations as functions of the source&apos;s speed VX2</translation>
    </message>
    <message>
        <source>График в функции от угла луча зрения Q</source>
        <translation>Graph as a function of the line-of-sight angle Q</translation>
    </message>
    <message>
        <source>Без поправок на аберрацию</source>
        <translation>No aberration corrections</translation>
    </message>
    <message>
        <source>Приближенные поправки на аберрацию (3-2)</source>
        <translation>Approximate aberration corrections (3-2)</translation>
    </message>
    <message>
        <source>Точные поправки на аберрацию (3-2)</source>
        <translation>Exact aberration corrections (3-2)</translation>
    </message>
    <message>
        <source>Исходные данные для звука</source>
        <translation>Starting values for sound</translation>
    </message>
    <message>
        <source>Исходные данные для света, в километрах</source>
        <translation>Starting values for light, in kilometres</translation>
    </message>
    <message>
        <source>Рисунок опыта и графиков; щелчок по графику ставит точку в окошки X и Y</source>
        <translation>Picture of the run and the graphs; a click on a graph puts the point into the boxes X and Y</translation>
    </message>
    <message>
        <source>Закрыть описание</source>
        <translation>Close the description</translation>
    </message>
    <message>
        <source>Описание программы: как ставить опыт, выбирать формулы, строить графики</source>
        <translation>The program&apos;s description: how to run an experiment, choose formulas, plot graphs</translation>
    </message>
    <message>
        <source>Координата X источника, м</source>
        <translation>Source&apos;s X coordinate, m</translation>
    </message>
    <message>
        <source>Координата Y источника, м</source>
        <translation>Source&apos;s Y coordinate, m</translation>
    </message>
    <message>
        <source>Координата X приемника, м (в полярных координатах результат)</source>
        <translation>Receiver&apos;s X coordinate, m (a result in polar coordinates)</translation>
    </message>
    <message>
        <source>Координата Y приемника, м (в полярных координатах результат)</source>
        <translation>Receiver&apos;s Y coordinate, m (a result in polar coordinates)</translation>
    </message>
    <message>
        <source>Расстояние от источника до приемника, м (в декартовых координатах результат)</source>
        <translation>Distance from the source to the receiver, m (a result in Cartesian coordinates)</translation>
    </message>
    <message>
        <source>Направление от источника на приемник от оси X, градусы (в декартовых координатах результат)</source>
        <translation>Direction from the source to the receiver, from the X axis, degrees (a result in Cartesian coordinates)</translation>
    </message>
    <message>
        <source>Скорость источника вдоль оси X, м/с</source>
        <translation>Source&apos;s velocity along the X axis, m/s</translation>
    </message>
    <message>
        <source>Скорость источника вдоль оси Y, м/с</source>
        <translation>Source&apos;s velocity along the Y axis, m/s</translation>
    </message>
    <message>
        <source>Скорость приемника вдоль оси X, м/с</source>
        <translation>Receiver&apos;s velocity along the X axis, m/s</translation>
    </message>
    <message>
        <source>Скорость приемника вдоль оси Y, м/с</source>
        <translation>Receiver&apos;s velocity along the Y axis, m/s</translation>
    </message>
    <message>
        <source>Скорость распространения сигнала Vs, м/с</source>
        <translation>Signal propagation speed Vs, m/s</translation>
    </message>
    <message>
        <source>Частота передатчика v0, Гц; ее берет и следующий опыт главного окна</source>
        <translation>Transmitter frequency v0, Hz; the main window&apos;s next run takes it too</translation>
    </message>
    <message>
        <source>Частота v1, которую регистрирует приемник, Гц</source>
        <translation>Frequency v1 the receiver registers, Hz</translation>
    </message>
    <message>
        <source>Расстояние от точки, где источник излучил сигнал, до приемника, м</source>
        <translation>Distance from the point where the source emitted the signal to the receiver, m</translation>
    </message>
    <message>
        <source>Направление луча зрения от оси X, градусы</source>
        <translation>Direction of the line of sight from the X axis, degrees</translation>
    </message>
    <message>
        <source>Время движения сигнала от источника до приемника, с</source>
        <translation>Travel time of the signal from the source to the receiver, s</translation>
    </message>
    <message>
        <source>Энергия иона, кэВ</source>
        <translation>Ion energy, keV</translation>
    </message>
    <message>
        <source>Масса иона, кг</source>
        <translation>Ion mass, kg</translation>
    </message>
    <message>
        <source>Скорость иона в долях скорости света</source>
        <translation>Ion speed in units of the speed of light</translation>
    </message>
    <message>
        <source>Дополнить положение приемника в выбранных координатах: R и Alfa из X, Y или X, Y из R и Alfa</source>
        <translation>Complete the receiver&apos;s position in the chosen coordinates: R and Alfa from X, Y, or X, Y from R and Alfa</translation>
    </message>
    <message>
        <source>Рассчитать частоту v1, которую регистрирует приемник, по выбранной формуле</source>
        <translation>Compute the frequency v1 the receiver registers, by the chosen formula</translation>
    </message>
    <message>
        <source>Энергия иона по его массе и скорости</source>
        <translation>The ion&apos;s energy from its mass and speed</translation>
    </message>
    <message>
        <source>Масса иона по его энергии и скорости</source>
        <translation>The ion&apos;s mass from its energy and speed</translation>
    </message>
    <message>
        <source>Скорость иона по его энергии и массе</source>
        <translation>The ion&apos;s speed from its energy and mass</translation>
    </message>
    <message>
        <source>Открыть окно опытов с мессбауэровскими центрифугами</source>
        <translation>Open the window of the Mössbauer experiments with centrifuges</translation>
    </message>
    <message>
        <source>Положение приемника по координатам X1, Y1</source>
        <translation>The receiver&apos;s position by its coordinates X1, Y1</translation>
    </message>
    <message>
        <source>Положение приемника по расстоянию R и углу Alfa от источника</source>
        <translation>The receiver&apos;s position by its distance R and angle Alfa from the source</translation>
    </message>
    <message>
        <source>Формула Лоренца (2) по текущим положениям</source>
        <translation>Lorentz&apos;s formula (2), from the current positions</translation>
    </message>
    <message>
        <source>Формула Сорвела (3): из положения, в котором источник послал сигнал, приходящий сейчас</source>
        <translation>Sorvel&apos;s formula (3): from the position at which the source sent the signal arriving now</translation>
    </message>
    <message>
        <source>Копировать текст отчета</source>
        <translation>Copy the report&apos;s text</translation>
    </message>
    <message>
        <source>Сохранить текст отчета в файл</source>
        <translation>Save the report&apos;s text to a file</translation>
    </message>
    <message>
        <source>Сохранить таблицу периодов опыта для электронной таблицы (CSV)</source>
        <translation>Save the table of the run&apos;s periods for a spreadsheet (CSV)</translation>
    </message>
    <message>
        <source>Прокрутить отчет по вертикали</source>
        <translation>Scroll the report vertically</translation>
    </message>
    <message>
        <source>Прокрутить отчет по горизонтали</source>
        <translation>Scroll the report horizontally</translation>
    </message>
    <message>
        <source>Отчет о последнем опыте или графике</source>
        <translation>The report of the last run or graph</translation>
    </message>
    <message>
        <source>Наибольшая скорость ротора на графике, м/с</source>
        <translation>Highest rotor speed on the graph, m/s</translation>
    </message>
    <message>
        <source>Наибольший относительный сдвиг частоты dv/v на графике, вверх и вниз</source>
        <translation>Largest relative frequency shift dv/v on the graph, up and down</translation>
    </message>
    <message>
        <source>Масштаб скорости: м/с на сантиметр сетки</source>
        <translation>Speed scale: m/s per grid centimetre</translation>
    </message>
    <message>
        <source>Масштаб сдвига: единиц dv/v на сантиметр сетки</source>
        <translation>Shift scale: dv/v per grid centimetre</translation>
    </message>
    <message>
        <source>Скорость ротора измеренной точки, м/с</source>
        <translation>Rotor speed of the measured point, m/s</translation>
    </message>
    <message>
        <source>Измеренный относительный сдвиг частоты dv/v</source>
        <translation>Measured relative frequency shift dv/v</translation>
    </message>
    <message>
        <source>Построить график выбранной теории в последней сетке</source>
        <translation>Plot the chosen theory on the last frame</translation>
    </message>
    <message>
        <source>Нарисовать сетку заново по наибольшим значениям и масштабам</source>
        <translation>Draw the grid anew from the highest values and the scales</translation>
    </message>
    <message>
        <source>Поставить на график измеренную точку (V, dv/v)</source>
        <translation>Mark the measured point (V, dv/v) on the graph</translation>
    </message>
    <message>
        <source>Сохранить график в файл Vexlo, номер, .bmp в текущей папке</source>
        <translation>Save the graph to the file Vexlo, number, .bmp in the current folder</translation>
    </message>
    <message>
        <source>На роторе движется поглотитель</source>
        <translation>The absorber moves on the rotor</translation>
    </message>
    <message>
        <source>На роторе движется излучатель</source>
        <translation>The emitter moves on the rotor</translation>
    </message>
    <message>
        <source>СТО приближенно: dv/v = K·b², b = V/c</source>
        <translation>SR approximately: dv/v = K·b², b = V/c</translation>
    </message>
    <message>
        <source>Коэффициент K при b² теории «СТО=»</source>
        <translation>The coefficient K of b² in the theory &quot;SR=&quot;</translation>
    </message>
    <message>
        <source>СТО точно: замедление времени движущихся часов</source>
        <translation>SR exactly: the time dilation of a moving clock</translation>
    </message>
    <message>
        <source>Классическая формула: сигнал пересекает движение ротора</source>
        <translation>The classical formula: the signal crosses the rotor&apos;s motion</translation>
    </message>
    <message>
        <source>График dv/v в функции от скорости ротора V</source>
        <translation>Graph of dv/v against the rotor speed V</translation>
    </message>
    <message>
        <source>Сдвинуть график по вертикали</source>
        <translation>Move the graph vertically</translation>
    </message>
    <message>
        <source>Сдвинуть график по горизонтали</source>
        <translation>Move the graph horizontally</translation>
    </message>
    <message>
        <source>Темп опыта: шагов модели в секунду; шаги и результаты от него не зависят</source>
        <translation>Pace of the run: model steps per second; the steps and results do not depend on it</translation>
    </message>
    <message>
        <source>Сколько секунд звучит один условный период</source>
        <translation>How many seconds the sound of one conventional period lasts</translation>
    </message>
    <message>
        <source>Сохранить сигнал передатчика (слева) и приемника (справа) в файл WAV</source>
        <translation>Save the transmitter&apos;s signal (left) and the receiver&apos;s (right) to a WAV file</translation>
    </message>
    <message>
        <source>Название постановки</source>
        <translation>The set-up&apos;s title</translation>
    </message>
    <message>
        <source>Заметка к постановке: что нажимать и что должно получиться</source>
        <translation>The note on the set-up: what to press and what should come out</translation>
    </message>
    <message>
        <source>Закрыть заметки; они остаются до следующего сохранения</source>
        <translation>Close the notes; they stay for the next save</translation>
    </message>
    <message>
        <source>Слышен сигнал приемника</source>
        <translation>The receiver&apos;s signal is heard</translation>
    </message>
    <message>
        <source>Слышен сигнал передатчика</source>
        <translation>The transmitter&apos;s signal is heard</translation>
    </message>
    <message>
        <source>Передатчик слева, приемник справа</source>
        <translation>The transmitter on the left, the receiver on the right</translation>
    </message>
    <message>
        <source>Передатчик и приемник вместе: слышны биения</source>
        <translation>Transmitter and receiver together: the beats are heard</translation>
    </message>
    <message>
        <source>Слышать эксперимент, идущий в заданном темпе</source>
        <translation>Hear the experiment running at the chosen pace</translation>
    </message>
    <message>
        <source>Чей сигнал слышен: приемника, передатчика или обоих</source>
        <translation>Whose signal is heard: the receiver&apos;s, the transmitter&apos;s or both</translation>
    </message>
    <message>
        <source>Частота, на которой слышен передатчик; все частоты — в том же отношении</source>
        <translation>The frequency the transmitter is heard at; all frequencies in the same ratio</translation>
    </message>
    <message>
        <source>Варьировать скорость приемника VX1, в долях Vs</source>
        <translation>Vary the receiver&apos;s speed VX1, in units of Vs</translation>
    </message>
    <message>
        <source>Варьировать скорость источника VX2, в долях Vs</source>
        <translation>Vary the source&apos;s speed VX2, in units of Vs</translation>
    </message>
    <message>
        <source>Варьировать угол луча зрения Q, градусы</source>
        <translation>Vary the line-of-sight angle Q, degrees</translation>
    </message>
    <message>
        <source>Первое значение: скорость в долях Vs или угол в градусах</source>
        <translation>The first value: a speed in units of Vs, or an angle in degrees</translation>
    </message>
    <message>
        <source>Последнее значение: скорость в долях Vs или угол в градусах</source>
        <translation>The last value: a speed in units of Vs, or an angle in degrees</translation>
    </message>
    <message>
        <source>Число точек серии: опытов с равными шагами от первого значения до последнего</source>
        <translation>Points of the series: runs in equal steps from the first value to the last</translation>
    </message>
    <message>
        <source>Каждый опыт идет до этого условного периода</source>
        <translation>Each run goes on to this conventional period</translation>
    </message>
    <message>
        <source>Провести серию опытов в главном окне и нанести ее точки на график</source>
        <translation>Run the series of experiments in the main window and plot its points</translation>
    </message>
    <message>
        <source>Остановить серию после текущей точки</source>
        <translation>Stop the series after the current point</translation>
    </message>
    <message>
        <source>Закрыть окно серии</source>
        <translation>Close the series window</translation>
    </message>
    <message>
        <source>Масштаб рисунка, при котором пути источника и приемника до конца периода с этим номером видны целиком</source>
        <translation>The picture scale at which the paths of source and receiver up to the end of the period of this number are seen whole</translation>
    </message>
    <message>
        <source>до конца периода с этим номером</source>
        <translation>to the end of the period of this number</translation>
    </message>
    <message>
        <source>Номер периода, до конца которого пути тел должны быть видны</source>
        <translation>The period up to whose end the bodies&apos; paths are to be seen</translation>
    </message>
    <message>
        <source>Рисунок крупно, для проектора (F11 — на весь экран)</source>
        <translation>The picture large, for a projector (F11 for the whole screen)</translation>
    </message>
    <message>
        <source>Каждый фронт растет от своего момента и места излучения, сколько бы их ни было в пути; прием находится точно внутри шага. Для тел медленнее сигнала, в режиме Auto</source>
        <translation>Every front grows from its own moment and place of emission, however many are on their way; the reception is found exactly within the step. For bodies slower than the signal, in Auto mode</translation>
    </message>
    <message>
        <source>Опыты серии с фронтами от излучения: каждый фронт растет от своего момента и места излучения, и сигнал может идти сколько угодно периодов</source>
        <translation>The series&apos; experiments with fronts from emission: every front grows from its own moment and place of emission, and the signal may take any number of periods</translation>
    </message>
    <message>
        <source>Еще не рассчитано</source>
        <translation>Not computed yet</translation>
    </message>
    <message>
        <source>Скорость отражателя вдоль оси X, м/с (км/с)</source>
        <translation>Reflector&apos;s velocity along the X axis, m/s (km/s)</translation>
    </message>
    <message>
        <source>Варьировать скорость отражателя VX3, в долях Vs: серия опытов с эхом</source>
        <translation>Vary the reflector&apos;s speed VX3, in units of Vs: a series of experiments with an echo</translation>
    </message>
    <message>
        <source>Координата Y отражателя в момент T00, м (км)</source>
        <translation>Reflector&apos;s Y coordinate at time T00, m (km)</translation>
    </message>
    <message>
        <source>Координата X отражателя в момент T00, м (км)</source>
        <translation>Reflector&apos;s X coordinate at time T00, m (km)</translation>
    </message>
    <message>
        <source>Закрыть окно; закрытое, оно забывает отражатель, и опыты идут без него</source>
        <translation>Close the window; closed, it forgets the reflector, and the experiments run without it</translation>
    </message>
    <message>
        <source>Скорость отражателя вдоль оси Y, м/с (км/с)</source>
        <translation>Reflector&apos;s velocity along the Y axis, m/s (km/s)</translation>
    </message>
    <message>
        <source>Опыт с эхом: каждый фронт идет от источника к отражателю, а отраженный фронт — от места и момента отражения к приемнику; приемник может стоять рядом с источником, как в радаре</source>
        <translation>An experiment with an echo: every front goes from the source to the reflector, and the reflected front from the place and moment of reflection to the receiver; the receiver may stand beside the source, as in a radar</translation>
    </message>
    <message>
        <source>Частоты в долях частоты передатчика v0</source>
        <translation>Frequencies as parts of the transmitter frequency v0</translation>
    </message>
    <message>
        <source>Закрыть окно сигнала приемника</source>
        <translation>Close the receiver signal window</translation>
    </message>
    <message>
        <source>Принятое колебание над колебанием передатчика и наблюдаемая частота каждого периода с кривой выбранной формулы</source>
        <translation>The received oscillation above the transmitter&apos;s, and the observed frequency of each period with the chosen formula&apos;s curve</translation>
    </message>
    <message>
        <source>Частоты в герцах</source>
        <translation>Frequencies in hertz</translation>
    </message>
    <message>
        <source>Сколько условных периодов T00 видно в колебаниях, от 1 до 100</source>
        <translation>How many conventional periods T00 the oscillations show, from 1 to 100</translation>
    </message>
    <message>
        <source>Сигнал приемника: принятое колебание и частота каждого периода</source>
        <translation>Receiver signal: the received oscillation and the frequency of each period</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Калькулятор Vexlo4</source>
        <translation>Calculator — Vexlo4</translation>
    </message>
    <message>
        <source>Отчет Vexlo4</source>
        <translation>Report — Vexlo4</translation>
    </message>
    <message>
        <source>Эксперименты с Мессбауэровскими центрифугами         Vexlo4</source>
        <translation>Mössbauer experiments with centrifuges — Vexlo4</translation>
    </message>
    <message>
        <source>Заметки к постановке Vexlo4</source>
        <translation>Notes on the set-up — Vexlo4</translation>
    </message>
    <message>
        <source>Серия опытов</source>
        <translation>Series of experiments</translation>
    </message>
    <message>
        <source>Крупно Vexlo4</source>
        <translation>Large — Vexlo4</translation>
    </message>
    <message>
        <source>Отражатель</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <source>Сигнал приемника Vexlo4</source>
        <translation>Receiver signal — Vexlo4</translation>
    </message>
</context>
</TS>
